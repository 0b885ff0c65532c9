<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Please select Language</source>
        <translation>Seleziona la lingua</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>LanguageSettingScreen</name>
    <message>
        <source>Please select Language</source>
        <translation>Seleziona la lingua</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PopupBackground</name>
    <message>
        <source>Export Data Log</source>
        <translation>Esporta registro dati</translation>
    </message>
</context>
<context>
    <name>WarningPopupBackGround</name>
    <message>
        <source>Export Data Log</source>
        <translation>Esporta registro dati</translation>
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
        <translation>Esportazione completata</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Esportazione completata</translation>
    </message>
    <message>
        <source>Print Complete</source>
        <translation>Stampa completata</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>Stampa completata</translation>
    </message>
</context>
<context>
    <name>PrintPopUp</name>
    <message>
        <source>Log File is under Printing process.</source>
        <translation>Il file di registro è in fase di stampa.</translation>
    </message>
    <message>
        <source>Please wait for 2 mins.</source>
        <translation>Attendere 2 minuti.</translation>
    </message>
</context>
<context>
    <name>PrintLogScreen</name>
    <message>
        <source>Print Data Log</source>
        <translation>Stampa registro dati</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 giorni</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 giorni</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Breve</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Esteso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>Scegliere l&apos;ultimo giorno</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>Scegliere un primo giorno
non successivo all&apos;ultimo</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>Inserire i numeri di due registri mostrati,
prima il minore</translation>
    </message>
    <message>
        <source>There are no logs to print</source>
        <translation>Nessun registro da stampare</translation>
    </message>
</context>
<context>
    <name>ErrorMsgPopUP</name>
    <message>
        <source>Printer is not Connected</source>
        <translation>La stampante non è connessa</translation>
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
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Serial No: </source>
        <translation>N. serie: </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Titolatore: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versione: </translation>
    </message>
    <message>
        <source>Connection Status: </source>
        <translation>Connessione: </translation>
    </message>
    <message>
        <source>No titrator connected to the network</source>
        <translation>Nessun titolatore connesso alla rete</translation>
    </message>
</context>
<context>
    <name>MainLogsScreen</name>
    <message>
        <source>Logs</source>
        <translation>Registri</translation>
    </message>
    <message>
        <source>Historical File Sets</source>
        <translation>Set di file storici</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>There are no logs to display. Please click Import Button to get logs</source>
        <translation>Nessun registro. Fare clic su Importa per ottenerli</translation>
    </message>
    <message>
        <source>History Imported on </source>
        <translation>Importato il </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Titolatore: </translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>Nome file: </translation>
    </message>
    <message>
        <source>Titrations: </source>
        <translation>Titolazioni: </translation>
    </message>
    <message>
        <source>Standardizations: </source>
        <translation>Standardizzazioni: </translation>
    </message>
    <message>
        <source>Calibrations: </source>
        <translation>Calibrazioni: </translation>
    </message>
    <message>
        <source>Measurements: </source>
        <translation>Misure: </translation>
    </message>
    <message>
        <source>Methods: </source>
        <translation>Metodi: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please select atleast one history file to delete</source>
        <translation>Selezionare almeno un file storico da eliminare</translation>
    </message>
    <message>
        <source>History File Version is Incompatible</source>
        <translation>Versione del file storico non compatibile</translation>
    </message>
    <message>
        <source>Titrator is Not Connected</source>
        <translation>Il titolatore non è connesso</translation>
    </message>
    <message>
        <source>No new data available</source>
        <translation>Nessun nuovo dato disponibile</translation>
    </message>
    <message>
        <source>History file not usable</source>
        <translation>File storico inutilizzabile</translation>
    </message>
    <message>
        <source>History file not saved</source>
        <translation>File storico non salvato</translation>
    </message>
    <message>
        <source>Titrator: %1</source>
        <translation>Titolatore: %1</translation>
    </message>
    <message>
        <source>Importing the history file set...</source>
        <translation>Importazione del set di file storici...</translation>
    </message>
</context>
<context>
    <name>ScreenMenuBar</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registri</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmPopup</name>
    <message numerus="yes">
        <source>Are you sure you want to delete %n selected history file(s)?</source>
        <translation>
            <numerusform>Eliminare %n file storico selezionato?</numerusform>
            <numerusform>Eliminare i %n file storici selezionati?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected history file(s)?</source>
        <translation>Eliminare i file storici selezionati?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ReportPdfJSON</name>
    <message>
        <source>Titrator Name</source>
        <translation>Nome titolatore</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nome metodo</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titolante</translation>
    </message>
    <message>
        <source>Calibrate Log</source>
        <translation>Registro calib.</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>Data calibrazione</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>Ora calibrazione</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Pendenza</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>Conc. eff. titolante</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>Data standardizz.</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>Ora standardizz.</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>Rapp. tit.</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Conc. titolante</translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>Data inserim. titolante</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>Ora inserim. titolante</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>Tecnica titolazione</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Tipo di titolazione</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>Valore del bianco</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>Data del bianco</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>Ora del bianco</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Quantità reagente</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Volume reagente</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>Conc. reagente</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Quantità campione</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>Controllo titolaz.</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>Impostaz. controllo</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID titolante</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>Conc. nom. titolante</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>Tecn. standardizz.</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>Standard. pti finali</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>Standard. PF 1</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>Standard. PF 4</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>Stdz ResultUnit</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>Standard. rapp. reaz.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nome standard</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Quantità standard</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>PM standard</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Purezza standard</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>Conc. standard</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>PM titolante</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>Predosaggio titolante</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>Vol. max titolante</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>Standard. controllo</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>Numero ciclo</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Escluso</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>Quantità reagente</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>Conc. campione 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>Conc. campione 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>Conc. campione 3</translation>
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
        <translation>Valore PF 1</translation>
    </message>
    <message>
        <source>EP Value 2</source>
        <translation>Valore PF 2</translation>
    </message>
    <message>
        <source>EP Value 3</source>
        <translation>Valore PF 3</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Riepilogo risultati</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>Conc. media 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>Conc. media 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>Conc. media 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>DSR</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>Conc. titolante</translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>Volume PF</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>Valore PF</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>Conc. media</translation>
    </message>
    <message>
        <source>Titrator Model</source>
        <translation>Modello titolatore</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>Metodo modificato</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Tipo elettrodo</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nome elettrodo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Gruppo tamponi</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>Cifre signif.</translation>
    </message>
    <message>
        <source>Measure Units</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>Modo input titolante</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>Standard. PF 2</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>Standard. pre</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>agitazione</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>Standard. vel. agitaz.</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>Titolazione PF</translation>
    </message>
    <message>
        <source>Titration EP 1</source>
        <translation>Titolazione PF 1</translation>
    </message>
    <message>
        <source>Titration EP 2</source>
        <translation>Titolazione PF 2</translation>
    </message>
    <message>
        <source>Titrate Display</source>
        <translation>Display titolazione</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Bianco richiesto</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>Unità titolazione</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Rapporto di reazione</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>Rapp. reaz. reagente</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>Rapp. reaz. titolante</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>PM reagente</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Purezza reagente</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Peso reagente</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>PM campione</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Densità campione</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>Vol. totale sol.</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>Predosaggio titolaz.</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>Vol. max titolazione</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>Preagitaz. titolaz.</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>Agitazione titolaz.</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Stampa automatica</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nome strumento</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>Numero registro calibrazione</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Data calibrazione</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>Pendenza media</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>Offset medio</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>Concentrazione effettiva titolante</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>Data standardizzazione titolante</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentrazione titolante</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>Data inserimento titolante</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Tecnica di titolazione</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>Data e ora inserimento bianco</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentraz. reagente</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Peso molecolare campione</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>Valore quantità camp.</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Controllo proc. titolaz.</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>Controllo processo definito dall'utente</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>Concentrazione campione</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>Volume punto finale</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>Valore punto finale</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>Durata titolazione</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>Concentrazione media campione</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>Concentrazione nominale titolante</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>Tecnica di standardizzazione</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>Numero punti finali standardizzazione</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>Unità risultato standardizzazione</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Rapporto di reazione standardizzazione</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>Valore quantità std.</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Peso molecolare standard</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentrazione standard</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Peso molecolare titolante</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>Titolante pre</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>dosaggio volume</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Standardizzazione</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>Volume totale max titolante</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>Controllo processo standardizzazione</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>Concentrazione effettiva titolante</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>Durata standardizzazione</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>Concentrazione media titolante</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>Temperatura media</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>Pendenza media</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>Offset medio</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>Valore qtà campione</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>Valore qtà standard</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>Durata (min)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>Conc. titolante 2</translation>
    </message>
    <message>
        <source>RSD 1</source>
        <translation>DSR 1</translation>
    </message>
    <message>
        <source>RSD 2</source>
        <translation>DSR 2</translation>
    </message>
</context>
<context>
    <name>AllTitrationReportsValues</name>
    <message>
        <source>Calibrate Log</source>
        <translation>Registro calib.</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>Controllo titolaz.</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>Impostaz. controllo</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>Standard. PF 4</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>Numero ciclo</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Escluso</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>Quantità reagente</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>Conc. campione 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>Conc. campione 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>Conc. campione 3</translation>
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
        <translation>Valore PF 1</translation>
    </message>
    <message>
        <source>EP Value 2</source>
        <translation>Valore PF 2</translation>
    </message>
    <message>
        <source>EP Value 3</source>
        <translation>Valore PF 3</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Riepilogo risultati</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>Conc. media 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>Conc. media 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>Conc. media 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>DSR</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>Conc. titolante</translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>Volume PF</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>Valore PF</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>Conc. media</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>Cifre signif.</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>Standard. pre</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>agitazione</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>Titolazione PF</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Stampa automatica</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nome strumento</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>Numero registro calibrazione</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Data calibrazione</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>Pendenza media</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>Offset medio</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>Concentrazione effettiva titolante</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>Data standardizzazione titolante</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentrazione titolante</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>Data inserimento titolante</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>Data e ora inserimento bianco</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>Controllo processo definito dall'utente</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>Concentrazione campione</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>Volume punto finale</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>Valore punto finale</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>Durata titolazione</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>Concentrazione media campione</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>Concentrazione nominale titolante</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>Tecnica di standardizzazione</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>Numero punti finali standardizzazione</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>Unità risultato standardizzazione</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Rapporto di reazione standardizzazione</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Peso molecolare standard</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>Titolante pre</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>dosaggio volume</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Standardizzazione</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>Volume totale max titolante</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>Controllo processo standardizzazione</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>Concentrazione effettiva titolante</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>Durata standardizzazione</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>Concentrazione media titolante</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>Temperatura media</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>Pendenza media</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>Offset medio</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>Valore qtà campione</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>Valore qtà standard</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>Durata (min)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>Conc. titolante 2</translation>
    </message>
    <message>
        <source>RSD 1</source>
        <translation>DSR 1</translation>
    </message>
    <message>
        <source>RSD 2</source>
        <translation>DSR 2</translation>
    </message>
    <message>
        <source>Titrator Model</source>
        <translation>Modello titolatore</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <source>Titrator Name</source>
        <translation>Nome titolatore</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nome metodo</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>Metodo modificato</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Tipo elettrodo</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nome elettrodo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Gruppo tamponi</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Measure Units</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>Calibrate Log #</source>
        <translation>N. registro calib.</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>Data calibrazione</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>Ora calibrazione</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Pendenza</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titolante</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID titolante</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>Modo input titolante</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>Valore conc.</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>Conc. nom. titolante</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>Conc. eff. titolante</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>Data standardizz.</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>Ora standardizz.</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>Rapp. tit.</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Conc. titolante</translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>Data inserim. titolante</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>Ora inserim. titolante</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>Tecn. standardizz.</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>Standard. pti finali</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>Standard. PF 1</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>Standard. PF 2</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>Standard. unità ris.</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>Standard. rapp. reaz.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nome standard</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Quantità standard</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>Valore quantità std.</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>PM standard</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Purezza standard</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>Conc. standard</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>PM titolante</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>Predosaggio titolante</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>Vol. max titolante</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>Standard. controllo</translation>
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
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Stdz Pre-stir</source>
        <translation>Standard. preagitaz.</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>Standard. vel. agitaz.</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>Tecnica titolazione</translation>
    </message>
    <message>
        <source>Titration EP#</source>
        <translation>Titolazione n. PF</translation>
    </message>
    <message>
        <source>Titration EP 1</source>
        <translation>Titolazione PF 1</translation>
    </message>
    <message>
        <source>Titration EP 2</source>
        <translation>Titolazione PF 2</translation>
    </message>
    <message>
        <source>Titration EP 3</source>
        <translation>Titolazione PF 3</translation>
    </message>
    <message>
        <source>Titrate Display</source>
        <translation>Display titolazione</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Tipo di titolazione</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Bianco richiesto</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>Valore del bianco</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>Data del bianco</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>Ora del bianco</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>Unità titolazione</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Rapporto di reazione</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>Rapp. reaz. reagente</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>Rapp. reaz. titolante</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Quantità reagente</translation>
    </message>
    <message>
        <source>Reagent Amount Value</source>
        <translation>Valore quantità reag.</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>PM reagente</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Purezza reagente</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Peso reagente</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Volume reagente</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>Conc. reagente</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Quantità campione</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>Valore quantità camp.</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>PM campione</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Densità campione</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>Vol. totale sol.</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>Predosaggio titolaz.</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>Vol. max titolazione</translation>
    </message>
    <message>
        <source>Process Control</source>
        <translation>Controllo processo</translation>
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
        <translation>Soglia titolazione</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>Preagitaz. titolaz.</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Incremento costante</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Stabilità misura</translation>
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
        <translation>Livello di precisione</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>Agitazione titolaz.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>IsType</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Cifre significative</translation>
    </message>
    <message>
        <source>Direct Measure Unit</source>
        <translation>Unità misura diretta</translation>
    </message>
    <message>
        <source>Electrode Created At</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Electrode Updated At</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Titrant Id</source>
        <translation>ID titolante</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>Inserim. conc.</translation>
    </message>
    <message>
        <source>Conc. Input Mode Manual Entry</source>
        <translation>Conc. inserim. manuale</translation>
    </message>
    <message>
        <source>Nomial Conc</source>
        <translation>Conc. nom.</translation>
    </message>
    <message>
        <source>Standard Technique</source>
        <translation>Tecn. standardizz.</translation>
    </message>
    <message>
        <source>No Of End Point</source>
        <translation>N. di punti finali</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>Valore punto finale</translation>
    </message>
    <message>
        <source>End Point Second Values</source>
        <translation>Valore 2° punto finale</translation>
    </message>
    <message>
        <source>Result Unit</source>
        <translation>Unità di risultato</translation>
    </message>
    <message>
        <source>Standard Reaction Ratio</source>
        <translation>Rapporto reaz. standard</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>Nome standard personal.</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Peso molecolare campione</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <comment>standard</comment>
        <translation>Peso molecolare standard</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentrazione standard</translation>
    </message>
    <message>
        <source>Pre Dose Titrant Volume</source>
        <translation>Volume predosaggio</translation>
    </message>
    <message>
        <source>Max Total Volume</source>
        <translation>Volume totale max</translation>
    </message>
    <message>
        <source>Standard Process Control</source>
        <translation>Controllo proc. standard.</translation>
    </message>
    <message>
        <source>Pre Stir Duration</source>
        <translation>Durata preagitazione</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Velocità agitazione</translation>
    </message>
    <message>
        <source>Titrant Concentration Value</source>
        <translation>Concentraz. titolante</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Peso molecolare titolante</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Rapporto reaz. titolante</translation>
    </message>
    <message>
        <source>Titrant Created At</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Titrant Updated At</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Tecnica di titolazione</translation>
    </message>
    <message>
        <source>No. of EndPoints</source>
        <translation>N. di punti finali</translation>
    </message>
    <message>
        <source>End Point 1</source>
        <translation>Punto finale 1</translation>
    </message>
    <message>
        <source>End Point 2</source>
        <translation>Punto finale 2</translation>
    </message>
    <message>
        <source>End Point 3</source>
        <translation>Punto finale 3</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Unità di visualizz.</translation>
    </message>
    <message>
        <source>Blank Required Value</source>
        <translation>Valore del bianco</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unità di risultato</translation>
    </message>
    <message>
        <source>Result Units Value</source>
        <translation>Valore unità risultato</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Peso molecolare reag.</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentraz. reagente</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Vol. totale max titolante</translation>
    </message>
    <message>
        <source>Sample Id</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>Sample Id Value</source>
        <translation>Valore ID campione</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Rapporto reaz. reag.</translation>
    </message>
    <message>
        <source>iseType</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Volume totale soluz.</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>Controllo processo MKA</translation>
    </message>
    <message>
        <source>MKA Process Control Constant</source>
        <translation>MKA incremento costante</translation>
    </message>
    <message>
        <source>MKA Process Measurement</source>
        <translation>MKA stabilità misura</translation>
    </message>
    <message>
        <source>MKA Process Precision</source>
        <translation>MKA precisione</translation>
    </message>
    <message>
        <source>Titration Created At</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Titration Updated At</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Blank Concentration</source>
        <translation>Concentraz. bianco</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Controllo proc. titolaz.</translation>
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
        <translation>Criterio stabilità</translation>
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
        <translation>Soglia</translation>
    </message>
</context>
<context>
    <name>DataLog</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>Registri dati</translation>
    </message>
    <message>
        <source>Data Count</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Tabular Data</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Setup Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Titrant Parameters</source>
        <translation>Param. titolante</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Titolazione</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Standardizzazione</translation>
    </message>
    <message>
        <source>MKA</source>
        <translation>MKA</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Metodi</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Method Created Date</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Method Updated Date</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Elettrodo</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titolante</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>Nessun dato</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>In media</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>Val. iniziale</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>Conc. campione</translation>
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
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Tipo elettrodo</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nome elettrodo</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nome titolante</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Conc. titolante</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>DSR</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>Conc. bianco</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Registro calib.</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Data calib.</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Pendenza</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Blank in Date</source>
        <translation>Data bianco</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>Valori PF</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
</context>
<context>
    <name>NoLogsScreen</name>
    <message>
        <source>There are no logs to display</source>
        <translation>Nessun registro da mostrare</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>Rapporto: risultati della titolazione</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>Rapporto: risultati della standardizzazione</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>Risultati dell'analisi:</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Riepilogo dei risultati</translation>
    </message>
</context>
<context>
    <name>SetupParameters</name>
    <message>
        <source>Titrant Parameters</source>
        <translation>Param. titolante</translation>
    </message>
    <message>
        <source>Titration Parameters</source>
        <translation>Param. titolazione</translation>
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
        <translation>Modo lettura</translation>
    </message>
    <message>
        <source>Scaled Value</source>
        <translation>Val. scalato</translation>
    </message>
    <message>
        <source>Millivolts</source>
        <translation>Millivolt</translation>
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
        <translation>Ingr. temp.</translation>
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
        <translation>Nome sensore</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Vel. agitaz.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Gr. tamponi</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Cifre significative</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Unità mis. diretta</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>MKALoglist</name>
    <message>
        <source>Run Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>In media</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>Conc. campione</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Electrode Slope</source>
        <translation>Pendenza elettrodo</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Spike Recovery</source>
        <translation>Recupero</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>DSR</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Quantità campione</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Volume totale soluz.</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nome metodo</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nome elettrodo</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nome titolante</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Conc. titolante</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>Conc. bianco</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Volume(mL)</source>
        <translation>Volume(mL)</translation>
    </message>
    <message>
        <source>End Point Value(mV)</source>
        <translation>Punto finale(mV)</translation>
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
        <translation>Precisione</translation>
    </message>
</context>
<context>
    <name>CalibrationLogList</name>
    <message>
        <source>Read Mode</source>
        <translation>Modo lettura</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>Nome sensore</translation>
    </message>
    <message>
        <source>Slope / Redox Offset</source>
        <translation>Pendenza / Offset</translation>
    </message>
    <message>
        <source>ISE type</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>pH / Concentration</source>
        <translation>pH / Concentraz.</translation>
    </message>
    <message>
        <source>mV Reading</source>
        <translation>Lettura mV</translation>
    </message>
</context>
<context>
    <name>SearchFieldForStandardization</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Report: Method Results</source>
        <translation>Rapporto: risultati del metodo</translation>
    </message>
</context>
<context>
    <name>StandardizationLogList</name>
    <message>
        <source>Run Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>In media</translation>
    </message>
    <message>
        <source>Standard Conc. Result</source>
        <translation>Conc. titolante</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Endpoint Vol</source>
        <translation>Vol. p. finale</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Quantità standard</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nome metodo</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Tipo elettrodo</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nome elettrodo</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nome titolante</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nome standard</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>DSR</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Registro calib.</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Data calibrazione</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Pendenza</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Titrant Actual Conc.</source>
        <translation>Conc. eff. titolante</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>Valore punto finale</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
</context>
<context>
    <name>ExportDataLogPopUp</name>
    <message>
        <source>File Type</source>
        <translation>Tipo file</translation>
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
        <translation>Esporta</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 giorni</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 giorni</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Breve</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Esteso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>There are no logs to export</source>
        <translation>Nessun registro da esportare</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>Scegliere l'ultimo giorno</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>Scegliere un primo giorno
non successivo all&apos;ultimo</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>Inserire i numeri di due registri mostrati,
prima il minore</translation>
    </message>
</context>
<context>
    <name>ExportDropdowncomboButton</name>
    <message>
        <source>All Data</source>
        <translation>Tutti i dati</translation>
    </message>
    <message>
        <source>Number Range</source>
        <translation>Intervallo numeri</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Intervallo date</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>Esportazione in corso</translation>
    </message>
    <message>
        <source>Print in Progress</source>
        <translation>Stampa in corso</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Logs will be saved in Downloads folder</source>
        <translation>I registri saranno salvati nella cartella Downloads</translation>
    </message>
    <message>
        <source>Print is in progress....</source>
        <translation>Stampa in corso....</translation>
    </message>
    <message>
        <source>%1 of %2 reports were not written to the folder</source>
        <translation>%1 rapporti su %2 non scritti nella cartella</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>No log lies in the chosen range</source>
        <translation>Nessun registro nell'intervallo scelto</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Stampa non riuscita</translation>
    </message>
    <message>
        <source>Reports written: %1 of %2</source>
        <translation>Rapporti scritti: %1 su %2</translation>
    </message>
    <message>
        <source>Records that could not be read: %1</source>
        <translation>Record non leggibili: %1</translation>
    </message>
    <message>
        <source>This history file holds no reports of these logs</source>
        <translation>Questo file di cronologia non contiene
rapporti per questi registri</translation>
    </message>
    <message>
        <source>Export is completed</source>
        <translation>L&apos;esportazione è completata</translation>
    </message>
    <message>
        <source>Print is completed</source>
        <translation>La stampa è completata</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Export Date Range</source>
        <translation>Intervallo date esportazione</translation>
    </message>
</context>
<context>
    <name>AboutScreen</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Please click below link for software updates.</source>
        <translation>Fare clic sul link qui sotto per gli aggiornamenti del software.</translation>
    </message>
</context>
<context>
    <name>IPAddressPopup</name>
    <message>
        <source>Enter IP address here</source>
        <translation>Inserire qui l&apos;indirizzo IP</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>No IP Address found. Please enter IP address.</source>
        <translation>Nessun indirizzo IP. Inserire un indirizzo IP.</translation>
    </message>
    <message>
        <source>Please enter IP address</source>
        <translation>Inserire un indirizzo IP</translation>
    </message>
    <message>
        <source>Please enter IP Address</source>
        <translation>Inserire un indirizzo IP</translation>
    </message>
    <message>
        <source>Please enter valid IP address</source>
        <translation>Inserire un indirizzo IP valido</translation>
    </message>
    <message>
        <source>IP address already exists. Please enter new IP address.</source>
        <translation>Indirizzo IP già presente. Inserire un nuovo indirizzo IP.</translation>
    </message>
</context>
</TS>
