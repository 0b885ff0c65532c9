<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Please select Language</source>
        <translation>Veuillez sélectionner la langue</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>LanguageSettingScreen</name>
    <message>
        <source>Please select Language</source>
        <translation>Veuillez sélectionner la langue</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupBackground</name>
    <message>
        <source>Export Data Log</source>
        <translation>Exporter le journal de données</translation>
    </message>
</context>
<context>
    <name>WarningPopupBackGround</name>
    <message>
        <source>Export Data Log</source>
        <translation>Exporter le journal de données</translation>
    </message>
</context>
<context>
    <name>WarningPopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ExportCompletePopUp</name>
    <message>
        <source>Export Complete</source>
        <translation>Exportation terminée</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>L&apos;exportation est terminée</translation>
    </message>
    <message>
        <source>Print Complete</source>
        <translation>Impression terminée</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>L&apos;impression est terminée</translation>
    </message>
</context>
<context>
    <name>PrintPopUp</name>
    <message>
        <source>Log File is under Printing process.</source>
        <translation>Le fichier journal est en cours d&apos;impression.</translation>
    </message>
    <message>
        <source>Please wait for 2 mins.</source>
        <translation>Veuillez patienter 2 minutes.</translation>
    </message>
</context>
<context>
    <name>PrintLogScreen</name>
    <message>
        <source>Print Data Log</source>
        <translation>Imprimer le journal de données</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Serial No: </source>
        <translation>N° de série : </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Nom du titrateur : </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>Connection Status: </source>
        <translation>État de la connexion : </translation>
    </message>
    <message>
        <source>No titrator connected to the network</source>
        <translation>Aucun titrateur connecté au réseau</translation>
    </message>
</context>
<context>
    <name>MainLogsScreen</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Historical File Sets</source>
        <translation>Jeux de fichiers historiques</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>There are no logs to display. Please click Import Button to get logs</source>
        <translation>Aucun journal à afficher. Cliquez sur le bouton Importer pour obtenir les journaux</translation>
    </message>
    <message>
        <source>History Imported on </source>
        <translation>Historique importé le </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Nom du titrateur : </translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>Nom du fichier : </translation>
    </message>
    <message>
        <source>Titrations: </source>
        <translation>Titrages : </translation>
    </message>
    <message>
        <source>Standardizations: </source>
        <translation>Étalonnages du titrant : </translation>
    </message>
    <message>
        <source>Calibrations: </source>
        <translation>Calibrations : </translation>
    </message>
    <message>
        <source>Measurements: </source>
        <translation>Mesures : </translation>
    </message>
    <message>
        <source>Methods: </source>
        <translation>Méthodes : </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Please select atleast one history file to delete</source>
        <translation>Veuillez sélectionner au moins un fichier historique à supprimer</translation>
    </message>
    <message>
        <source>History File Version is Incompatible</source>
        <translation>La version du fichier historique est incompatible</translation>
    </message>
    <message>
        <source>Titrator is Not Connected</source>
        <translation>Le titrateur n&apos;est pas connecté</translation>
    </message>
    <message>
        <source>No new data available</source>
        <translation>Aucune nouvelle donnée disponible</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmPopup</name>
    <message>
        <source>Are you sure you want to delete selected history file(s)?</source>
        <translation>Voulez-vous vraiment supprimer le(s) fichier(s) historique(s) sélectionné(s) ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
</TS>
