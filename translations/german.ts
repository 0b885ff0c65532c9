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
        <translation>Sprache wählen</translation>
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
        <translation>Sprache wählen</translation>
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
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>Print Complete</source>
        <translation>Druck abgeschlossen</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>Druck abgeschlossen</translation>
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
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 Tage</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 Tage</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>Wählen Sie den letzten Tag</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>Wählen Sie einen ersten Tag,
der nicht nach dem letzten liegt</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>Nummern zweier angezeigter Protokolle
eingeben, die kleinere zuerst</translation>
    </message>
    <message>
        <source>There are no logs to print</source>
        <translation>Keine Protokolle zum Drucken</translation>
    </message>
</context>
<context>
    <name>ErrorMsgPopUP</name>
    <message>
        <source>Printer is not Connected</source>
        <translation>Drucker ist nicht verbunden</translation>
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
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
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
        <translation>Verbindung: </translation>
    </message>
    <message>
        <source>No titrator connected to the network</source>
        <translation>Kein Titrator mit dem Netzwerk verbunden</translation>
    </message>
</context>
<context>
    <name>MainLogsScreen</name>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Historical File Sets</source>
        <translation>Verlaufsdateisätze</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>There are no logs to display. Please click Import Button to get logs</source>
        <translation>Keine Protokolle. Bitte auf „Import“ klicken</translation>
    </message>
    <message>
        <source>History Imported on </source>
        <translation>Importiert am </translation>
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
        <translation>Zu löschende Datei auswählen</translation>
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
    <message>
        <source>History file not usable</source>
        <translation>Verlaufsdatei unbrauchbar</translation>
    </message>
    <message>
        <source>History file not saved</source>
        <translation>Verlaufsdatei nicht gespeichert</translation>
    </message>
    <message>
        <source>Titrator: %1</source>
        <translation>Titrator: %1</translation>
    </message>
    <message>
        <source>Importing the history file set...</source>
        <translation>Verlaufsdateisatz wird importiert...</translation>
    </message>
</context>
<context>
    <name>ScreenMenuBar</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmPopup</name>
    <message numerus="yes">
        <source>Are you sure you want to delete %n selected history file(s)?</source>
        <translation>
            <numerusform>%n ausgewählte Verlaufsdatei löschen?</numerusform>
            <numerusform>%n ausgewählte Verlaufsdateien löschen?</numerusform>
        </translation>
    </message>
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
<context>
    <name>ReportPdfJSON</name>
    <message>
        <source>Titrator Name</source>
        <translation>Titratorname</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Methodenname</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titrantname</translation>
    </message>
    <message>
        <source>Calibrate Log</source>
        <translation>Kalibrierprotokoll</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>Kalibrierdatum</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>Kalibrierzeit</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Steilheit</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>Titrant Istkonz.</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>Datum Titerbest.</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>Zeit Titerbest.</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>Titerverh.</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Titrantkonz.</translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>Titrant Einsatzdatum</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>Titrant Einsatzzeit</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>Titrationstechnik</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Titrationsart</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>Blindwert</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>Blindwert Datum</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>Blindwert Zeit</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Reagenzmenge</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Reagenzvolumen</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>Reagenzkonz.</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Probenmenge</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>Titrationssteuerung</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>Steuerungseinstellung</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>Titrant-ID</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>Titrant Nennkonz.</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>Titerbest. Technik</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>Titerbest. Endpunkte</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>Titerbest. EP 1</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>Titerbest. EP 4</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>Stdz ResultUnit</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>Titerbest. Reakt.-Verh.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Standardname</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Standardmenge</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>Standard MM</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Standardreinheit</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>Standardkonz.</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>Titrant MM</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>Titrant Vordos.</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>Titrant Max.-Vol.</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>Titerbest. Steuerung</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>Zyklusnummer</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Ausgeschlossen</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>Reagenzmenge</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>Probenkonz. 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>Probenkonz. 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>Probenkonz. 3</translation>
    </message>
    <message>
        <source>EP Volume 1</source>
        <translation>EP-Volumen 1</translation>
    </message>
    <message>
        <source>EP Volume 2</source>
        <translation>EP-Volumen 2</translation>
    </message>
    <message>
        <source>EP Volume 3</source>
        <translation>EP-Volumen 3</translation>
    </message>
    <message>
        <source>EP Value 1</source>
        <translation>EP-Wert 1</translation>
    </message>
    <message>
        <source>EP Value 2</source>
        <translation>EP-Wert 2</translation>
    </message>
    <message>
        <source>EP Value 3</source>
        <translation>EP-Wert 3</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Ergebnisübersicht</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>Mittlere Konz. 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>Mittlere Konz. 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>Mittlere Konz. 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>Titrantkonz.</translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>EP-Volumen</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>EP-Wert</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>Mittlere Konz.</translation>
    </message>
    <message>
        <source>Titrator Model</source>
        <translation>Titratormodell</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>Software-Vers.</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>Methode geändert</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Elektrodentyp</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Elektrodenname</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Puffergruppe</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE-Typ</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>Signif. Stellen</translation>
    </message>
    <message>
        <source>Measure Units</source>
        <translation>Messeinheiten</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>Titrant-Eingabemodus</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>Titerbest. EP 2</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>Titerbest. Vor</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>rühren</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>Titerbest. Rührgeschw.</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>Titration EP</translation>
    </message>
    <message>
        <source>Titration EP 1</source>
        <translation>Titration EP 1</translation>
    </message>
    <message>
        <source>Titration EP 2</source>
        <translation>Titration EP 2</translation>
    </message>
    <message>
        <source>Titrate Display</source>
        <translation>Titrationsanzeige</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Blindwert nötig</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>Titrationseinheiten</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Reaktionsverhältnis</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>Reag. Reakt.-Verh.</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>Titr. Reakt.-Verh.</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>Reagenz MM</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Reagenzreinheit</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Reagenzgewicht</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>Probe MM</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Probendichte</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>Gesamtlös.-Vol.</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>Titration Vordos.</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>Titration Max.-Vol.</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>Titration Vorrühren</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>Titration Rühren</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Autom. Druck</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>Kalibrierprotokollnummer</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Kalibrierdatum</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>Mittlere Steilheit</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>Mittlerer Offset</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>Titrant-Istkonzentration</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>Datum der Titerbestimmung</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Titrantkonzentration</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>Titrant-Eingabedatum</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Titrationstechnik</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>Blindwert Eingabedatum Zeit</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Reagenzkonzentration</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Molmasse Probe</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>Wert Probenmenge</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Titration Prozesssteuerung</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>Benutzerdefinierte Prozesssteuerung</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>Probenkonzentration</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>Endpunktvolumen</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>Endpunktwert</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>Titrationsdauer</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>Mittlere Probenkonzentration</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>Nominale Titrantkonzentration</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>Technik der Titerbestimmung</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>Anzahl Endpunkte der Titerbestimmung</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>Ergebniseinheiten der Titerbestimmung</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Reaktionsverhältnis der Titerbestimmung</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>Wert Standardmenge</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Molmasse des Standards</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Standardkonzentration</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Molmasse Titrant</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>Titrant Vor</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>dosiervolumen</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Titerbestimmung</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>Max. Gesamtvolumen Titrant</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>Prozesssteuerung der Titerbestimmung</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>Titrant-Istkonzentration</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>Dauer der Titerbestimmung</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>Mittlere Titrantkonzentration</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>Mittlere Temperatur</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>Mittl. Steilheit</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>Mittl. Offset</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>Wert Probenmenge</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>Wert Standardmenge</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>Dauer (Min.)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>Titrantkonz. 2</translation>
    </message>
    <message>
        <source>RSD 1</source>
        <translation>RSD 1</translation>
    </message>
    <message>
        <source>RSD 2</source>
        <translation>RSD 2</translation>
    </message>
</context>
<context>
    <name>AllTitrationReportsValues</name>
    <message>
        <source>Calibrate Log</source>
        <translation>Kalibrierprotokoll</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>Titrationssteuerung</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>Steuerungseinstellung</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>Titerbest. EP 4</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>Zyklusnummer</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Ausgeschlossen</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>Reagenzmenge</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>Probenkonz. 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>Probenkonz. 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>Probenkonz. 3</translation>
    </message>
    <message>
        <source>EP Volume 1</source>
        <translation>EP-Volumen 1</translation>
    </message>
    <message>
        <source>EP Volume 2</source>
        <translation>EP-Volumen 2</translation>
    </message>
    <message>
        <source>EP Volume 3</source>
        <translation>EP-Volumen 3</translation>
    </message>
    <message>
        <source>EP Value 1</source>
        <translation>EP-Wert 1</translation>
    </message>
    <message>
        <source>EP Value 2</source>
        <translation>EP-Wert 2</translation>
    </message>
    <message>
        <source>EP Value 3</source>
        <translation>EP-Wert 3</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Ergebnisübersicht</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>Mittlere Konz. 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>Mittlere Konz. 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>Mittlere Konz. 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>Titrantkonz.</translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>EP-Volumen</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>EP-Wert</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>Mittlere Konz.</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>Signif. Stellen</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>Titerbest. Vor</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>rühren</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>Titration EP</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Autom. Druck</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>Kalibrierprotokollnummer</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Kalibrierdatum</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>Mittlere Steilheit</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>Mittlerer Offset</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>Titrant-Istkonzentration</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>Datum der Titerbestimmung</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Titrantkonzentration</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>Titrant-Eingabedatum</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>Blindwert Eingabedatum Zeit</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>Benutzerdefinierte Prozesssteuerung</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>Probenkonzentration</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>Endpunktvolumen</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>Endpunktwert</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>Titrationsdauer</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>Mittlere Probenkonzentration</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>Nominale Titrantkonzentration</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>Technik der Titerbestimmung</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>Anzahl Endpunkte der Titerbestimmung</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>Ergebniseinheiten der Titerbestimmung</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Reaktionsverhältnis der Titerbestimmung</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Molmasse des Standards</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>Titrant Vor</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>dosiervolumen</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Titerbestimmung</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>Max. Gesamtvolumen Titrant</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>Prozesssteuerung der Titerbestimmung</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>Titrant-Istkonzentration</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>Dauer der Titerbestimmung</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>Mittlere Titrantkonzentration</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>Mittlere Temperatur</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>Mittl. Steilheit</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>Mittl. Offset</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>Wert Probenmenge</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>Wert Standardmenge</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>Dauer (Min.)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>Titrantkonz. 2</translation>
    </message>
    <message>
        <source>RSD 1</source>
        <translation>RSD 1</translation>
    </message>
    <message>
        <source>RSD 2</source>
        <translation>RSD 2</translation>
    </message>
    <message>
        <source>Titrator Model</source>
        <translation>Titratormodell</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>Software-Vers.</translation>
    </message>
    <message>
        <source>Titrator Name</source>
        <translation>Titratorname</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Methodenname</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>Methode geändert</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Elektrodentyp</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Elektrodenname</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Puffergruppe</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE-Typ</translation>
    </message>
    <message>
        <source>Measure Units</source>
        <translation>Messeinheiten</translation>
    </message>
    <message>
        <source>Calibrate Log #</source>
        <translation>Kalibrierprotokoll Nr.</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>Kalibrierdatum</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>Kalibrierzeit</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Steilheit</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titrantname</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>Titrant-ID</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>Titrant-Eingabemodus</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>Konz.-Wert</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>Titrant Nennkonz.</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>Titrant Istkonz.</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>Datum Titerbest.</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>Zeit Titerbest.</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>Titerverh.</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Titrantkonz.</translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>Titrant Einsatzdatum</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>Titrant Einsatzzeit</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>Titerbest. Technik</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>Titerbest. Endpunkte</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>Titerbest. EP 1</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>Titerbest. EP 2</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>Titerbest. Ergebniseinh.</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>Titerbest. Reakt.-Verh.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Standardname</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Standardmenge</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>Wert Standardmenge</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>Standard MM</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Standardreinheit</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>Standardkonz.</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>Titrant MM</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>Titrant Vordos.</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>Titrant Max.-Vol.</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>Titerbest. Steuerung</translation>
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
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Stdz Pre-stir</source>
        <translation>Titerbest. Vorrühren</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>Titerbest. Rührgeschw.</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>Titrationstechnik</translation>
    </message>
    <message>
        <source>Titration EP#</source>
        <translation>Titration EP-Anz.</translation>
    </message>
    <message>
        <source>Titration EP 1</source>
        <translation>Titration EP 1</translation>
    </message>
    <message>
        <source>Titration EP 2</source>
        <translation>Titration EP 2</translation>
    </message>
    <message>
        <source>Titration EP 3</source>
        <translation>Titration EP 3</translation>
    </message>
    <message>
        <source>Titrate Display</source>
        <translation>Titrationsanzeige</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Titrationsart</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Blindwert nötig</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>Blindwert</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>Blindwert Datum</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>Blindwert Zeit</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>Titrationseinheiten</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Reaktionsverhältnis</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>Reag. Reakt.-Verh.</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>Titr. Reakt.-Verh.</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Reagenzmenge</translation>
    </message>
    <message>
        <source>Reagent Amount Value</source>
        <translation>Wert Reagenzmenge</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>Reagenz MM</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Reagenzreinheit</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Reagenzgewicht</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Reagenzvolumen</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>Reagenzkonz.</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Probenmenge</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>Wert Probenmenge</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>Probe MM</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Probendichte</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>Gesamtlös.-Vol.</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>Titration Vordos.</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>Titration Max.-Vol.</translation>
    </message>
    <message>
        <source>Process Control</source>
        <translation>Prozesssteuerung</translation>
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
        <translation>Titration Schwelle</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>Titration Vorrühren</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Konstantes Inkrement</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Messstabilität</translation>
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
        <translation>Präzisionsstufe</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>Titration Rühren</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>IsType</source>
        <translation>ISE-Typ</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Signifikante Stellen</translation>
    </message>
    <message>
        <source>Direct Measure Unit</source>
        <translation>Einheit Direktmessung</translation>
    </message>
    <message>
        <source>Electrode Created At</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Electrode Updated At</source>
        <translation>Geändert am</translation>
    </message>
    <message>
        <source>Titrant Id</source>
        <translation>Titrant-ID</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>Konz.-Eingabe</translation>
    </message>
    <message>
        <source>Conc. Input Mode Manual Entry</source>
        <translation>Konz. manuelle Eingabe</translation>
    </message>
    <message>
        <source>Nomial Conc</source>
        <translation>Nennkonz.</translation>
    </message>
    <message>
        <source>Standard Technique</source>
        <translation>Technik Titerbest.</translation>
    </message>
    <message>
        <source>No Of End Point</source>
        <translation>Anz. Endpkt.</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>Endpunktwert</translation>
    </message>
    <message>
        <source>End Point Second Values</source>
        <translation>Zweiter Endpunktwert</translation>
    </message>
    <message>
        <source>Result Unit</source>
        <translation>Ergebniseinheit</translation>
    </message>
    <message>
        <source>Standard Reaction Ratio</source>
        <translation>Reaktionsverh. Standard</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>Eigener Standardname</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Molmasse Probe</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <comment>standard</comment>
        <translation>Molmasse Standard</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Standardkonzentration</translation>
    </message>
    <message>
        <source>Pre Dose Titrant Volume</source>
        <translation>Vordosiervolumen</translation>
    </message>
    <message>
        <source>Max Total Volume</source>
        <translation>Max. Gesamtvolumen</translation>
    </message>
    <message>
        <source>Standard Process Control</source>
        <translation>Prozesssteuerung Titerbest.</translation>
    </message>
    <message>
        <source>Pre Stir Duration</source>
        <translation>Vorrührdauer</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Rührgeschwindigkeit</translation>
    </message>
    <message>
        <source>Titrant Concentration Value</source>
        <translation>Titrantkonzentration</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Molmasse Titrant</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Reaktionsverh. Titrant</translation>
    </message>
    <message>
        <source>Titrant Created At</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Titrant Updated At</source>
        <translation>Geändert am</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Titrationstechnik</translation>
    </message>
    <message>
        <source>No. of EndPoints</source>
        <translation>Anz. Endpkt.</translation>
    </message>
    <message>
        <source>End Point 1</source>
        <translation>Endpunkt 1</translation>
    </message>
    <message>
        <source>End Point 2</source>
        <translation>Endpunkt 2</translation>
    </message>
    <message>
        <source>End Point 3</source>
        <translation>Endpunkt 3</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Anzeigeeinheit</translation>
    </message>
    <message>
        <source>Blank Required Value</source>
        <translation>Blindwert</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Ergebniseinheiten</translation>
    </message>
    <message>
        <source>Result Units Value</source>
        <translation>Wert Ergebniseinheit</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Molmasse Reagenz</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Reagenzkonzentration</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Max. Titrantvolumen</translation>
    </message>
    <message>
        <source>Sample Id</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>Sample Id Value</source>
        <translation>Wert Proben-ID</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Reaktionsverh. Reagenz</translation>
    </message>
    <message>
        <source>iseType</source>
        <translation>ISE-Typ</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Gesamtlösungsvolumen</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>MKA-Prozesssteuerung</translation>
    </message>
    <message>
        <source>MKA Process Control Constant</source>
        <translation>MKA konstantes Inkrement</translation>
    </message>
    <message>
        <source>MKA Process Measurement</source>
        <translation>MKA Messstabilität</translation>
    </message>
    <message>
        <source>MKA Process Precision</source>
        <translation>MKA Präzision</translation>
    </message>
    <message>
        <source>Titration Created At</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>Titration Updated At</source>
        <translation>Geändert am</translation>
    </message>
    <message>
        <source>Blank Concentration</source>
        <translation>Blindwertkonzentration</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Titration Prozesssteuerung</translation>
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
        <translation>Stabilitätskriterium</translation>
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
        <translation>Schwellenwert</translation>
    </message>
</context>
<context>
    <name>DataLog</name>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Data Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Tabular Data</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Setup Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Titrant Parameters</source>
        <translation>Titrantparam.</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Titration</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Titerbestimmung</translation>
    </message>
    <message>
        <source>MKA</source>
        <translation>MKA</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Methoden</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Method Created Date</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Method Updated Date</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Elektrode</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titrant</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Im Mittelwert</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>Anfangswert</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>Probenkonz.</translation>
    </message>
    <message>
        <source>EndPoint Vol</source>
        <translation>EP-Vol.</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Probenmenge</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Titrationsart</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Elektrodentyp</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Elektrodenname</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titrantname</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Titrantkonz.</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>Blindkonz.</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Kalib.-Prot.</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Kalib.-Datum</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Steilheit</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Blank in Date</source>
        <translation>Blindwertdatum</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>EP-Werte</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
</context>
<context>
    <name>NoLogsScreen</name>
    <message>
        <source>There are no logs to display</source>
        <translation>Keine Protokolle vorhanden</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>Bericht: Titrationsergebnisse</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>Bericht: Ergebnisse der Titerbestimmung</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>Analyseergebnisse:</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Ergebniszusammenfassung</translation>
    </message>
</context>
<context>
    <name>SetupParameters</name>
    <message>
        <source>Titrant Parameters</source>
        <translation>Titrantparam.</translation>
    </message>
    <message>
        <source>Titration Parameters</source>
        <translation>Titrationsparam.</translation>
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
        <translation>Messmodus</translation>
    </message>
    <message>
        <source>Scaled Value</source>
        <translation>Skalenwert</translation>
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
        <translation>Temp.-Eingabe</translation>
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
        <translation>Sensorname</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Rührgeschw.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Puffergruppe</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE-Typ</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Signifikante Stellen</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Einheit Direktmess.</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>MKALoglist</name>
    <message>
        <source>Run Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Im Mittelwert</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>Probenkonz.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Electrode Slope</source>
        <translation>Steilheit</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>Spike Recovery</source>
        <translation>Wiederfindung</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Probenmenge</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Gesamtvolumen</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Methodenname</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE-Typ</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Elektrodenname</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titrantname</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Titrantkonz.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>Blindkonz.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Volume(mL)</source>
        <translation>Volumen(mL)</translation>
    </message>
    <message>
        <source>End Point Value(mV)</source>
        <translation>Endpunkt(mV)</translation>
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
        <translation>Konz.</translation>
    </message>
    <message>
        <source>E(mV)</source>
        <translation>E(mV)</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Präzision</translation>
    </message>
</context>
<context>
    <name>CalibrationLogList</name>
    <message>
        <source>Read Mode</source>
        <translation>Messmodus</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>Sensorname</translation>
    </message>
    <message>
        <source>Slope / Redox Offset</source>
        <translation>Steilheit / Offset</translation>
    </message>
    <message>
        <source>ISE type</source>
        <translation>ISE-Typ</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>pH / Concentration</source>
        <translation>pH / Konzentration</translation>
    </message>
    <message>
        <source>mV Reading</source>
        <translation>mV-Wert</translation>
    </message>
</context>
<context>
    <name>SearchFieldForStandardization</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Report: Method Results</source>
        <translation>Bericht: Methodenergebnisse</translation>
    </message>
</context>
<context>
    <name>StandardizationLogList</name>
    <message>
        <source>Run Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Im Mittelwert</translation>
    </message>
    <message>
        <source>Standard Conc. Result</source>
        <translation>Titrantkonz.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Endpoint Vol</source>
        <translation>Endpunktvol.</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Std.-Menge</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Methodenname</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Elektrodentyp</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Elektrodenname</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titrantname</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Standardname</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Kalib.-Prot.</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Kalibrierdatum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Steilheit</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Titrant Actual Conc.</source>
        <translation>Titrant Istkonz.</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>Endpunktwert</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
</context>
<context>
    <name>ExportDataLogPopUp</name>
    <message>
        <source>File Type</source>
        <translation>Dateityp</translation>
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
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 Tage</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 Tage</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>There are no logs to export</source>
        <translation>Keine Protokolle zum Exportieren</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>Wählen Sie den letzten Tag</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>Wählen Sie einen ersten Tag,
der nicht nach dem letzten liegt</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>Nummern zweier angezeigter Protokolle
eingeben, die kleinere zuerst</translation>
    </message>
</context>
<context>
    <name>ExportDropdowncomboButton</name>
    <message>
        <source>All Data</source>
        <translation>Alle Daten</translation>
    </message>
    <message>
        <source>Number Range</source>
        <translation>Nummernbereich</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Datumsbereich</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>Export läuft</translation>
    </message>
    <message>
        <source>Print in Progress</source>
        <translation>Druck läuft</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Logs will be saved in Downloads folder</source>
        <translation>Die Protokolle werden im Ordner Downloads gespeichert</translation>
    </message>
    <message>
        <source>Print is in progress....</source>
        <translation>Druck läuft....</translation>
    </message>
    <message>
        <source>%1 of %2 reports were not written to the folder</source>
        <translation>%1 von %2 Berichten nicht in den Ordner geschrieben</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>No log lies in the chosen range</source>
        <translation>Kein Protokoll im gewählten Bereich</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Druck fehlgeschlagen</translation>
    </message>
    <message>
        <source>Reports written: %1 of %2</source>
        <translation>Berichte geschrieben: %1 von %2</translation>
    </message>
    <message>
        <source>Records that could not be read: %1</source>
        <translation>Nicht lesbare Datensätze: %1</translation>
    </message>
    <message>
        <source>This history file holds no reports of these logs</source>
        <translation>Diese Verlaufsdatei enthält
keine Berichte zu diesen Protokollen</translation>
    </message>
    <message>
        <source>Export is completed</source>
        <translation>Der Export ist abgeschlossen</translation>
    </message>
    <message>
        <source>Print is completed</source>
        <translation>Der Druck ist abgeschlossen</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Export Date Range</source>
        <translation>Export-Datumsbereich</translation>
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
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Please click below link for software updates.</source>
        <translation>Software-Updates erhalten Sie über den Link unten.</translation>
    </message>
</context>
<context>
    <name>IPAddressPopup</name>
    <message>
        <source>Enter IP address here</source>
        <translation>IP-Adresse hier eingeben</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>No IP Address found. Please enter IP address.</source>
        <translation>Keine IP-Adresse vorhanden. Bitte IP-Adresse eingeben.</translation>
    </message>
    <message>
        <source>Please enter IP address</source>
        <translation>Bitte IP-Adresse eingeben</translation>
    </message>
    <message>
        <source>Please enter IP Address</source>
        <translation>Bitte IP-Adresse eingeben</translation>
    </message>
    <message>
        <source>Please enter valid IP address</source>
        <translation>Bitte gültige IP-Adresse eingeben</translation>
    </message>
    <message>
        <source>IP address already exists. Please enter new IP address.</source>
        <translation>IP-Adresse ist schon vorhanden. Bitte neue IP-Adresse eingeben.</translation>
    </message>
</context>
</TS>
