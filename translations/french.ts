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
        <translation>Choisissez la langue</translation>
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
        <translation>Choisissez la langue</translation>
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
        <translation>Impression du journal en cours.</translation>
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
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 jours</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 jours</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Court</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>Choisissez le dernier jour</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>Choisissez un premier jour
antérieur ou égal au dernier</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>Saisissez les numéros de deux journaux
affichés, le plus petit d&apos;abord</translation>
    </message>
    <message>
        <source>There are no logs to print</source>
        <translation>Aucun journal à imprimer</translation>
    </message>
</context>
<context>
    <name>ErrorMsgPopUP</name>
    <message>
        <source>Printer is not Connected</source>
        <translation>Imprimante non connectée</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>ZelkaZothK450</source>
        <translation>ZelkaZothK450</translation>
    </message>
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
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Serial No: </source>
        <translation>N° série : </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Titrateur : </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>Connection Status: </source>
        <translation>Connexion : </translation>
    </message>
    <message>
        <source>No titrator connected to the network</source>
        <translation>Aucun titrateur connecté au réseau</translation>
    </message>
</context>
<context>
    <name>MainLogsScreen</name>
    <message>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>Historical File Sets</source>
        <translation>Jeux d&apos;historique</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>There are no logs to display. Please click Import Button to get logs</source>
        <translation>Aucun journal. Cliquez sur Importer pour les obtenir</translation>
    </message>
    <message>
        <source>History Imported on </source>
        <translation>Importé le </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Titrateur : </translation>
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
        <translation>Déterminations du titre : </translation>
    </message>
    <message>
        <source>Calibrations: </source>
        <translation>Étalonnages : </translation>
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
        <translation>Choisir un fichier à supprimer</translation>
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
    <message>
        <source>History file not usable</source>
        <translation>Fichier historique inutilisable</translation>
    </message>
    <message>
        <source>History file not saved</source>
        <translation>Historique non enregistré</translation>
    </message>
    <message>
        <source>Titrator: %1</source>
        <translation>Titrateur : %1</translation>
    </message>
    <message>
        <source>Importing the history file set...</source>
        <translation>Importation du jeu d&apos;historique...</translation>
    </message>
</context>
<context>
    <name>ScreenMenuBar</name>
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
        <translation>Options</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmPopup</name>
    <message numerus="yes">
        <source>Are you sure you want to delete %n selected history file(s)?</source>
        <translation>
            <numerusform>Supprimer %n fichier sélectionné ?</numerusform>
            <numerusform>Supprimer les %n fichiers sélectionnés ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected history file(s)?</source>
        <translation>Supprimer les fichiers sélectionnés ?</translation>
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
<context>
    <name>ReportPdfJSON</name>
    <message>
        <source>Titrator Name</source>
        <translation>Nom du titrateur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nom de la méthode</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID échantillon</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nom titrant</translation>
    </message>
    <message>
        <source>Calibrate Log</source>
        <translation>Journal étal.</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>Date d'étalonnage</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>Heure d'étalonnage</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>Conc. réelle titrant</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>Date dét. titre</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>Heure dét. titre</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>Rapp. titre</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Conc. titrant</translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>Date mise titrant</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>Heure mise titrant</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>Technique titrage</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Type de titrage</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>Valeur du blanc</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>Date du blanc</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>Heure du blanc</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Quantité de réactif</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Volume de réactif</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>Conc. réactif</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Quantité d'échantillon</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>Contrôle titrage</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>Réglage contrôle</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID du titrant</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>Conc. nom. titrant</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>Technique dét. titre</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>Pts finaux dét. titre</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>Dét. titre PF 1</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>Dét. titre PF 4</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>Stdz ResultUnit</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>Rapp. réact. dét. titre</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nom de l'étalon</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Quantité d'étalon</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>MM étalon</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Pureté de l'étalon</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>Conc. étalon</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>MM titrant</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>Prédosage titrant</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>Vol. max titrant</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>Contrôle dét. titre</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>Numéro de cycle</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Exclu</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>Quantité de réactif</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>Conc. échant. 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>Conc. échant. 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>Conc. échant. 3</translation>
    </message>
    <message>
        <source>EP Volume 1</source>
        <translation>Volume PF 1</translation>
    </message>
    <message>
        <source>EP Volume 2</source>
        <translation>Volume PF 2</translation>
    </message>
    <message>
        <source>EP Volume 3</source>
        <translation>Volume PF 3</translation>
    </message>
    <message>
        <source>EP Value 1</source>
        <translation>Valeur PF 1</translation>
    </message>
    <message>
        <source>EP Value 2</source>
        <translation>Valeur PF 2</translation>
    </message>
    <message>
        <source>EP Value 3</source>
        <translation>Valeur PF 3</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Résumé des résultats</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>Conc. moyenne 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>Conc. moyenne 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>Conc. moyenne 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>ETR</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>Conc. titrant</translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>Volume PF</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>Valeur PF</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>Conc. moyenne</translation>
    </message>
    <message>
        <source>Titrator Model</source>
        <translation>Modèle du titrateur</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>Version logiciel</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>Méthode modifiée</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Type d'électrode</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nom de l'électrode</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Groupe de tampons</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Type ISE</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>Chiffres sign.</translation>
    </message>
    <message>
        <source>Measure Units</source>
        <translation>Unités de mesure</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>Mode saisie titrant</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>Dét. titre PF 2</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>Dét. titre pré</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>agitation</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>Vit. agit. dét. titre</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>Titrage PF</translation>
    </message>
    <message>
        <source>Titration EP 1</source>
        <translation>Titrage PF 1</translation>
    </message>
    <message>
        <source>Titration EP 2</source>
        <translation>Titrage PF 2</translation>
    </message>
    <message>
        <source>Titrate Display</source>
        <translation>Affichage titrage</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Blanc requis</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>Unités de titrage</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Rapport de réaction</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>Rapp. réact. réactif</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>Rapp. réact. titrant</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>MM réactif</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Pureté du réactif</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Masse de réactif</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>MM échantillon</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Densité échantillon</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>Vol. total sol.</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>Prédosage titrage</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>Vol. max titrage</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>Pré-agitation titrage</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>Agitation titrage</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Impression auto</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nom de l'instrument</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>N° du journal d'étalonnage</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Date d'étalonnage</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>Pente moyenne</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>Décalage moyen</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>Concentration réelle du titrant</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>Date de détermination du titre</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentration du titrant</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>Date de saisie du titrant</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Technique de titrage</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>Date et heure de saisie du blanc</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentration réactif</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Masse molaire échantillon</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>Valeur quantité éch.</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Contrôle proc. titrage</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>Contrôle de processus défini par l'utilisateur</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>Concentration de l'échantillon</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>Volume au point final</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>Valeur du point final</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>Durée du titrage</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>Concentration moyenne de l'échantillon</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>Concentration nominale du titrant</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>Technique de détermination du titre</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>Nombre de points finaux de la détermination du titre</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>Unités de résultat de la détermination du titre</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Rapport de réaction de la détermination du titre</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>Valeur quantité étalon</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Masse molaire de l'étalon</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentration étalon</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Masse molaire titrant</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>Titrant pré</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>dosage volume</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Détermination du titre</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>Volume total max du titrant</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>Contrôle du processus de détermination du titre</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>Concentration réelle du titrant</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>Durée de la détermination du titre</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>Concentration moyenne du titrant</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>Température moyenne</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>Pente moy.</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>Décalage moy.</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>Valeur qté échant.</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>Valeur qté étalon</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>Durée (min)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>Conc. titrant 2</translation>
    </message>
    <message>
        <source>RSD 1</source>
        <translation>ETR 1</translation>
    </message>
    <message>
        <source>RSD 2</source>
        <translation>ETR 2</translation>
    </message>
</context>
<context>
    <name>AllTitrationReportsValues</name>
    <message>
        <source>Calibrate Log</source>
        <translation>Journal étal.</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>Contrôle titrage</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>Réglage contrôle</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>Dét. titre PF 4</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>Numéro de cycle</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Exclu</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>Quantité de réactif</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>Conc. échant. 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>Conc. échant. 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>Conc. échant. 3</translation>
    </message>
    <message>
        <source>EP Volume 1</source>
        <translation>Volume PF 1</translation>
    </message>
    <message>
        <source>EP Volume 2</source>
        <translation>Volume PF 2</translation>
    </message>
    <message>
        <source>EP Volume 3</source>
        <translation>Volume PF 3</translation>
    </message>
    <message>
        <source>EP Value 1</source>
        <translation>Valeur PF 1</translation>
    </message>
    <message>
        <source>EP Value 2</source>
        <translation>Valeur PF 2</translation>
    </message>
    <message>
        <source>EP Value 3</source>
        <translation>Valeur PF 3</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Résumé des résultats</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>Conc. moyenne 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>Conc. moyenne 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>Conc. moyenne 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>ETR</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>Conc. titrant</translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>Volume PF</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>Valeur PF</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>Conc. moyenne</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>Chiffres sign.</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>Dét. titre pré</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>agitation</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>Titrage PF</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Impression auto</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nom de l'instrument</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>N° du journal d'étalonnage</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Date d'étalonnage</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>Pente moyenne</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>Décalage moyen</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>Concentration réelle du titrant</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>Date de détermination du titre</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentration du titrant</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>Date de saisie du titrant</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>Date et heure de saisie du blanc</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>Contrôle de processus défini par l'utilisateur</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>Concentration de l'échantillon</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>Volume au point final</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>Valeur du point final</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>Durée du titrage</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>Concentration moyenne de l'échantillon</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>Concentration nominale du titrant</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>Technique de détermination du titre</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>Nombre de points finaux de la détermination du titre</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>Unités de résultat de la détermination du titre</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Rapport de réaction de la détermination du titre</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Masse molaire de l'étalon</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>Titrant pré</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>dosage volume</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Détermination du titre</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>Volume total max du titrant</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>Contrôle du processus de détermination du titre</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>Concentration réelle du titrant</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>Durée de la détermination du titre</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>Concentration moyenne du titrant</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>Température moyenne</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>Pente moy.</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>Décalage moy.</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>Valeur qté échant.</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>Valeur qté étalon</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>Durée (min)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>Conc. titrant 2</translation>
    </message>
    <message>
        <source>RSD 1</source>
        <translation>ETR 1</translation>
    </message>
    <message>
        <source>RSD 2</source>
        <translation>ETR 2</translation>
    </message>
    <message>
        <source>Titrator Model</source>
        <translation>Modèle du titrateur</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>Version logiciel</translation>
    </message>
    <message>
        <source>Titrator Name</source>
        <translation>Nom du titrateur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nom de la méthode</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>Méthode modifiée</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Type d'électrode</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nom de l'électrode</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Groupe de tampons</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Type ISE</translation>
    </message>
    <message>
        <source>Measure Units</source>
        <translation>Unités de mesure</translation>
    </message>
    <message>
        <source>Calibrate Log #</source>
        <translation>N° journal étal.</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>Date d'étalonnage</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>Heure d'étalonnage</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nom titrant</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID du titrant</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>Mode saisie titrant</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>Valeur conc.</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>Conc. nom. titrant</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>Conc. réelle titrant</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>Date dét. titre</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>Heure dét. titre</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>Rapp. titre</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Conc. titrant</translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>Date mise titrant</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>Heure mise titrant</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>Technique dét. titre</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>Pts finaux dét. titre</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>Dét. titre PF 1</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>Dét. titre PF 2</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>Unité rés. dét. titre</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>Rapp. réact. dét. titre</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nom de l'étalon</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Quantité d'étalon</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>Valeur quantité étalon</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>MM étalon</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Pureté de l'étalon</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>Conc. étalon</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>MM titrant</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>Prédosage titrant</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>Vol. max titrant</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>Contrôle dét. titre</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>DVmin</source>
        <translation>DVmin</translation>
    </message>
    <message>
        <source>DVmax</source>
        <translation>DVmax</translation>
    </message>
    <message>
        <source>dE/dt</source>
        <translation>dE/dt</translation>
    </message>
    <message>
        <source>tmin</source>
        <translation>tmin</translation>
    </message>
    <message>
        <source>tmax</source>
        <translation>tmax</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Stdz Pre-stir</source>
        <translation>Pré-agit. dét. titre</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>Vit. agit. dét. titre</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>Technique titrage</translation>
    </message>
    <message>
        <source>Titration EP#</source>
        <translation>Titrage nb PF</translation>
    </message>
    <message>
        <source>Titration EP 1</source>
        <translation>Titrage PF 1</translation>
    </message>
    <message>
        <source>Titration EP 2</source>
        <translation>Titrage PF 2</translation>
    </message>
    <message>
        <source>Titration EP 3</source>
        <translation>Titrage PF 3</translation>
    </message>
    <message>
        <source>Titrate Display</source>
        <translation>Affichage titrage</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Type de titrage</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Blanc requis</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>Valeur du blanc</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>Date du blanc</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>Heure du blanc</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>Unités de titrage</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Rapport de réaction</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>Rapp. réact. réactif</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>Rapp. réact. titrant</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Quantité de réactif</translation>
    </message>
    <message>
        <source>Reagent Amount Value</source>
        <translation>Valeur quantité réactif</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>MM réactif</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Pureté du réactif</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Masse de réactif</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Volume de réactif</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>Conc. réactif</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Quantité d'échantillon</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>Valeur quantité éch.</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>MM échantillon</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Densité échantillon</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>Vol. total sol.</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>Prédosage titrage</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>Vol. max titrage</translation>
    </message>
    <message>
        <source>Process Control</source>
        <translation>Contrôle du processus</translation>
    </message>
    <message>
        <source>Tmin</source>
        <translation>Tmin</translation>
    </message>
    <message>
        <source>Tmax</source>
        <translation>Tmax</translation>
    </message>
    <message>
        <source>Titrate Threshold</source>
        <translation>Seuil de titrage</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>Pré-agitation titrage</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Incrément constant</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Stabilité de mesure</translation>
    </message>
    <message>
        <source>dVmin</source>
        <translation>dVmin</translation>
    </message>
    <message>
        <source>dVmax</source>
        <translation>dVmax</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>Niveau de précision</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>Agitation titrage</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID échantillon</translation>
    </message>
    <message>
        <source>IsType</source>
        <translation>Type ISE</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Chiffres significatifs</translation>
    </message>
    <message>
        <source>Direct Measure Unit</source>
        <translation>Unité mesure directe</translation>
    </message>
    <message>
        <source>Electrode Created At</source>
        <translation>Électrode créée le</translation>
    </message>
    <message>
        <source>Electrode Updated At</source>
        <translation>Électrode modifiée le</translation>
    </message>
    <message>
        <source>Titrant Id</source>
        <translation>ID du titrant</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>Saisie conc.</translation>
    </message>
    <message>
        <source>Conc. Input Mode Manual Entry</source>
        <translation>Conc. saisie manuelle</translation>
    </message>
    <message>
        <source>Nomial Conc</source>
        <translation>Conc. nom.</translation>
    </message>
    <message>
        <source>Standard Technique</source>
        <translation>Techn. dét. titre</translation>
    </message>
    <message>
        <source>No Of End Point</source>
        <translation>Nb pts finaux</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>Valeur point final</translation>
    </message>
    <message>
        <source>End Point Second Values</source>
        <translation>Valeur 2e point final</translation>
    </message>
    <message>
        <source>Result Unit</source>
        <translation>Unité de résultat</translation>
    </message>
    <message>
        <source>Standard Reaction Ratio</source>
        <translation>Rapport réaction étalon</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>Nom étalon personnalisé</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Masse molaire échantillon</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <comment>standard</comment>
        <translation>Masse molaire étalon</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentration étalon</translation>
    </message>
    <message>
        <source>Pre Dose Titrant Volume</source>
        <translation>Volume prédosage</translation>
    </message>
    <message>
        <source>Max Total Volume</source>
        <translation>Volume total max</translation>
    </message>
    <message>
        <source>Standard Process Control</source>
        <translation>Contrôle proc. dét. titre</translation>
    </message>
    <message>
        <source>Pre Stir Duration</source>
        <translation>Durée pré-agitation</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Vitesse d'agitation</translation>
    </message>
    <message>
        <source>Titrant Concentration Value</source>
        <translation>Concentration titrant</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Masse molaire titrant</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Rapport réaction titrant</translation>
    </message>
    <message>
        <source>Titrant Created At</source>
        <translation>Titrant créé le</translation>
    </message>
    <message>
        <source>Titrant Updated At</source>
        <translation>Titrant modifié le</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Technique de titrage</translation>
    </message>
    <message>
        <source>No. of EndPoints</source>
        <translation>Nb pts finaux</translation>
    </message>
    <message>
        <source>End Point 1</source>
        <translation>Point final 1</translation>
    </message>
    <message>
        <source>End Point 2</source>
        <translation>Point final 2</translation>
    </message>
    <message>
        <source>End Point 3</source>
        <translation>Point final 3</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Unité d'affichage</translation>
    </message>
    <message>
        <source>Blank Required Value</source>
        <translation>Valeur du blanc</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unités de résultat</translation>
    </message>
    <message>
        <source>Result Units Value</source>
        <translation>Valeur unité résultat</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Masse molaire réactif</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentration réactif</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Vol. total max titrant</translation>
    </message>
    <message>
        <source>Sample Id</source>
        <translation>ID échantillon</translation>
    </message>
    <message>
        <source>Sample Id Value</source>
        <translation>Valeur ID échantillon</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Rapport réaction réactif</translation>
    </message>
    <message>
        <source>iseType</source>
        <translation>Type ISE</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Volume total solution</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>Contrôle processus MKA</translation>
    </message>
    <message>
        <source>MKA Process Control Constant</source>
        <translation>MKA incrément constant</translation>
    </message>
    <message>
        <source>MKA Process Measurement</source>
        <translation>MKA stabilité mesure</translation>
    </message>
    <message>
        <source>MKA Process Precision</source>
        <translation>MKA précision</translation>
    </message>
    <message>
        <source>Titration Created At</source>
        <translation>Titrage créé le</translation>
    </message>
    <message>
        <source>Titration Updated At</source>
        <translation>Titrage modifié le</translation>
    </message>
    <message>
        <source>Blank Concentration</source>
        <translation>Concentration du blanc</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Contrôle proc. titrage</translation>
    </message>
    <message>
        <source>deltaE</source>
        <translation>Delta E</translation>
    </message>
    <message>
        <source>deltaVmin</source>
        <translation>Delta V min</translation>
    </message>
    <message>
        <source>deltaVmax</source>
        <translation>Delta V max</translation>
    </message>
    <message>
        <source>stablityCriteria</source>
        <translation>Critère de stabilité</translation>
    </message>
    <message>
        <source>tMin</source>
        <translation>t min</translation>
    </message>
    <message>
        <source>tMax</source>
        <translation>t max</translation>
    </message>
    <message>
        <source>threshold</source>
        <translation>Seuil</translation>
    </message>
</context>
<context>
    <name>DataLog</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>Data Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphe</translation>
    </message>
    <message>
        <source>Tabular Data</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Setup Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Titrant Parameters</source>
        <translation>Param. titrant</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Titrage</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Dét. du titre</translation>
    </message>
    <message>
        <source>MKA</source>
        <translation>MKA</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Méthodes</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Method Created Date</source>
        <translation>Création</translation>
    </message>
    <message>
        <source>Method Updated Date</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Électrode</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titrant</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Dans moy.</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>Val. initiale</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>Conc. échantillon</translation>
    </message>
    <message>
        <source>EndPoint Vol</source>
        <translation>Vol. PF</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Type électrode</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nom électrode</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nom titrant</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Conc. titrant</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>ETR</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID éch.</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>Conc. blanc</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Journal étal.</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Date étal.</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Blank in Date</source>
        <translation>Date blanc</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>Valeurs PF</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>NoLogsScreen</name>
    <message>
        <source>There are no logs to display</source>
        <translation>Aucun journal à afficher</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>Rapport : résultats du titrage</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>Rapport : résultats de la détermination du titre</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>Résultats de l'analyse :</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Résumé des résultats</translation>
    </message>
</context>
<context>
    <name>SetupParameters</name>
    <message>
        <source>Titrant Parameters</source>
        <translation>Param. titrant</translation>
    </message>
    <message>
        <source>Titration Parameters</source>
        <translation>Param. titrage</translation>
    </message>
</context>
<context>
    <name>TitrationTabDataScreen</name>
    <message>
        <source>Vol</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
</context>
<context>
    <name>MeasureLogList</name>
    <message>
        <source>Read Mode</source>
        <translation>Mode lecture</translation>
    </message>
    <message>
        <source>Scaled Value</source>
        <translation>Val. échelle</translation>
    </message>
    <message>
        <source>Millivolts</source>
        <translation>Millivolts</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Temp. Input</source>
        <translation>Saisie temp.</translation>
    </message>
    <message>
        <source>MAN</source>
        <translation>MAN</translation>
    </message>
    <message>
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>Nom capteur</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID échant.</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Agitation</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Gr. tampons</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Type ISE</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Chiffres significatifs</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Unités mes. directe</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>MKALoglist</name>
    <message>
        <source>Run Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Dans moy.</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>Conc. échant.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Electrode Slope</source>
        <translation>Pente électrode</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Spike Recovery</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>ETR</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Quantité éch.</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Volume total solution</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nom méthode</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Type ISE</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nom électrode</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nom titrant</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Conc. titrant</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID échantillon</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>Conc. blanc</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Volume(mL)</source>
        <translation>Volume(mL)</translation>
    </message>
    <message>
        <source>End Point Value(mV)</source>
        <translation>Point final(mV)</translation>
    </message>
</context>
<context>
    <name>MKAAdditionTable</name>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Vol.</source>
        <translation>Vol.</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>Conc.</translation>
    </message>
    <message>
        <source>E(mV)</source>
        <translation>E(mV)</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
</context>
<context>
    <name>CalibrationLogList</name>
    <message>
        <source>Read Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>Nom capteur</translation>
    </message>
    <message>
        <source>Slope / Redox Offset</source>
        <translation>Pente / Décal.</translation>
    </message>
    <message>
        <source>ISE type</source>
        <translation>Type ISE</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>pH / Concentration</source>
        <translation>pH / Concentration</translation>
    </message>
    <message>
        <source>mV Reading</source>
        <translation>Lecture mV</translation>
    </message>
</context>
<context>
    <name>SearchFieldForStandardization</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Report: Method Results</source>
        <translation>Rapport : résultats de la méthode</translation>
    </message>
</context>
<context>
    <name>StandardizationLogList</name>
    <message>
        <source>Run Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Dans moy.</translation>
    </message>
    <message>
        <source>Standard Conc. Result</source>
        <translation>Conc. titrant</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Endpoint Vol</source>
        <translation>Vol. pt final</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Quantité d'étalon</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nom de la méthode</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Type d'électrode</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nom de l'électrode</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nom titrant</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nom de l'étalon</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>ETR</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Journal étal.</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Date étal.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Titrant Actual Conc.</source>
        <translation>Conc. réelle titrant</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>Valeur du point final</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
</context>
<context>
    <name>ExportDataLogPopUp</name>
    <message>
        <source>File Type</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 jours</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 jours</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Court</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>There are no logs to export</source>
        <translation>Aucun journal à exporter</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>Choisissez le dernier jour</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>Choisissez un premier jour
antérieur ou égal au dernier</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>Saisissez les numéros de deux journaux
affichés, le plus petit d'abord</translation>
    </message>
</context>
<context>
    <name>ExportDropdowncomboButton</name>
    <message>
        <source>All Data</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Number Range</source>
        <translation>Plage de numéros</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Plage de dates</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>Exportation en cours</translation>
    </message>
    <message>
        <source>Print in Progress</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Échec de l'exportation</translation>
    </message>
    <message>
        <source>Logs will be saved in Downloads folder</source>
        <translation>Les journaux seront enregistrés dans le dossier Downloads</translation>
    </message>
    <message>
        <source>Print is in progress....</source>
        <translation>Impression en cours....</translation>
    </message>
    <message>
        <source>%1 of %2 reports were not written to the folder</source>
        <translation>%1 rapports sur %2 non écrits dans le dossier</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>No log lies in the chosen range</source>
        <translation>Aucun journal dans la plage choisie</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Échec de l'impression</translation>
    </message>
    <message>
        <source>Reports written: %1 of %2</source>
        <translation>Rapports écrits : %1 sur %2</translation>
    </message>
    <message>
        <source>Records that could not be read: %1</source>
        <translation>Enregistrements illisibles : %1</translation>
    </message>
    <message>
        <source>This history file holds no reports of these logs</source>
        <translation>Ce fichier d'historique ne contient
aucun rapport pour ces journaux</translation>
    </message>
    <message>
        <source>Export is completed</source>
        <translation>L&apos;exportation est terminée</translation>
    </message>
    <message>
        <source>Print is completed</source>
        <translation>L&apos;impression est terminée</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Export Date Range</source>
        <translation>Plage de dates d'export</translation>
    </message>
</context>
<context>
    <name>AboutScreen</name>
    <message>
        <source>About</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Please click below link for software updates.</source>
        <translation>Cliquez sur le lien ci-dessous pour mettre à jour le logiciel.</translation>
    </message>
</context>
<context>
    <name>IPAddressPopup</name>
    <message>
        <source>Enter IP address here</source>
        <translation>Saisissez l&apos;adresse IP</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>No IP Address found. Please enter IP address.</source>
        <translation>Aucune adresse IP. Saisissez une adresse IP.</translation>
    </message>
    <message>
        <source>Please enter IP address</source>
        <translation>Saisissez une adresse IP</translation>
    </message>
    <message>
        <source>Please enter IP Address</source>
        <translation>Saisissez une adresse IP</translation>
    </message>
    <message>
        <source>Please enter valid IP address</source>
        <translation>Saisissez une adresse IP valide</translation>
    </message>
    <message>
        <source>IP address already exists. Please enter new IP address.</source>
        <translation>Cette adresse IP existe déjà. Saisissez une autre adresse IP.</translation>
    </message>
</context>
</TS>
