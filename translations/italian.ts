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
        <translation>L&apos;esportazione è stata completata</translation>
    </message>
    <message>
        <source>Print Complete</source>
        <translation>Stampa completata</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>La stampa è stata completata</translation>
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
</context>
<context>
    <name>main</name>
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
        <source>Logs</source>
        <translation>Registri</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Serial No: </source>
        <translation>N. di serie: </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Nome titolatore: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versione: </translation>
    </message>
    <message>
        <source>Connection Status: </source>
        <translation>Stato connessione: </translation>
    </message>
    <message>
        <source>No titrator connected to the network</source>
        <translation>Nessun titolatore connesso alla rete</translation>
    </message>
</context>
<context>
    <name>MainLogsScreen</name>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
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
        <translation>Nessun registro da visualizzare. Fare clic sul pulsante Importa per ottenere i registri</translation>
    </message>
    <message>
        <source>History Imported on </source>
        <translation>Cronologia importata il </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Nome titolatore: </translation>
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
</context>
<context>
    <name>DeleteConfirmPopup</name>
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
</TS>
