<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Please select Language</source>
        <translation>Bitte Sprache auswählen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>LanguageSettingScreen</name>
    <message>
        <source>Please select Language</source>
        <translation>Bitte Sprache auswählen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PopupBackground</name>
    <message>
        <source>Export Data Log</source>
        <translation>Datenprotokoll exportieren</translation>
    </message>
</context>
<context>
    <name>WarningPopupBackGround</name>
    <message>
        <source>Export Data Log</source>
        <translation>Datenprotokoll exportieren</translation>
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
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Der Export wurde abgeschlossen</translation>
    </message>
    <message>
        <source>Print Complete</source>
        <translation>Druck abgeschlossen</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>Der Druck wurde abgeschlossen</translation>
    </message>
</context>
<context>
    <name>PrintPopUp</name>
    <message>
        <source>Log File is under Printing process.</source>
        <translation>Die Protokolldatei wird gedruckt.</translation>
    </message>
    <message>
        <source>Please wait for 2 mins.</source>
        <translation>Bitte 2 Minuten warten.</translation>
    </message>
</context>
<context>
    <name>PrintLogScreen</name>
    <message>
        <source>Print Data Log</source>
        <translation>Datenprotokoll drucken</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Serial No: </source>
        <translation>Seriennr.: </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Titratorname: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Connection Status: </source>
        <translation>Verbindungsstatus: </translation>
    </message>
    <message>
        <source>No titrator connected to the network</source>
        <translation>Kein Titrator mit dem Netzwerk verbunden</translation>
    </message>
</context>
<context>
    <name>MainLogsScreen</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Historical File Sets</source>
        <translation>Verlaufsdateisätze</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>There are no logs to display. Please click Import Button to get logs</source>
        <translation>Keine Protokolle vorhanden. Bitte auf „Importieren“ klicken, um Protokolle abzurufen</translation>
    </message>
    <message>
        <source>History Imported on </source>
        <translation>Verlauf importiert am </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Titratorname: </translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>Dateiname: </translation>
    </message>
    <message>
        <source>Titrations: </source>
        <translation>Titrationen: </translation>
    </message>
    <message>
        <source>Standardizations: </source>
        <translation>Titerbestimmungen: </translation>
    </message>
    <message>
        <source>Calibrations: </source>
        <translation>Kalibrierungen: </translation>
    </message>
    <message>
        <source>Measurements: </source>
        <translation>Messungen: </translation>
    </message>
    <message>
        <source>Methods: </source>
        <translation>Methoden: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Please select atleast one history file to delete</source>
        <translation>Bitte mindestens eine Verlaufsdatei zum Löschen auswählen</translation>
    </message>
    <message>
        <source>History File Version is Incompatible</source>
        <translation>Version der Verlaufsdatei ist nicht kompatibel</translation>
    </message>
    <message>
        <source>Titrator is Not Connected</source>
        <translation>Titrator ist nicht verbunden</translation>
    </message>
    <message>
        <source>No new data available</source>
        <translation>Keine neuen Daten verfügbar</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmPopup</name>
    <message>
        <source>Are you sure you want to delete selected history file(s)?</source>
        <translation>Ausgewählte Verlaufsdatei(en) wirklich löschen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
</TS>
