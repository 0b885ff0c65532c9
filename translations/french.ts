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
</context>
</TS>
