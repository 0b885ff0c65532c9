<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Please select Language</source>
        <translation>Please select Language</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>LanguageSettingScreen</name>
    <message>
        <source>Please select Language</source>
        <translation>Please select Language</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PopupBackground</name>
    <message>
        <source>Export Data Log</source>
        <translation>Export Data Log</translation>
    </message>
</context>
<context>
    <name>WarningPopupBackGround</name>
    <message>
        <source>Export Data Log</source>
        <translation>Export Data Log</translation>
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
        <translation>Export Complete</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Export Completed</translation>
    </message>
    <message>
        <source>Print Complete</source>
        <translation>Print Complete</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>Print Completed</translation>
    </message>
</context>
<context>
    <name>PrintPopUp</name>
    <message>
        <source>Log File is under Printing process.</source>
        <translation>Log File is under Printing process.</translation>
    </message>
    <message>
        <source>Please wait for 2 mins.</source>
        <translation>Please wait for 2 mins.</translation>
    </message>
</context>
<context>
    <name>PrintLogScreen</name>
    <message>
        <source>Print Data Log</source>
        <translation>Print Data Log</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>to</source>
        <translation>to</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 Days</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 Days</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 Days</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>Choose the last day of the range</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>Choose a first day of the range
no later than its last day</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>Enter the numbers of two logs shown,
the lower number first</translation>
    </message>
    <message>
        <source>There are no logs to print</source>
        <translation>There are no logs to print</translation>
    </message>
</context>
<context>
    <name>ErrorMsgPopUP</name>
    <message>
        <source>Printer is not Connected</source>
        <translation>Printer is not Connected</translation>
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
        <translation>Search</translation>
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
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Serial No: </source>
        <translation>Serial No: </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Titrator Name: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Connection Status: </source>
        <translation>Connection Status: </translation>
    </message>
    <message>
        <source>No titrator connected to the network</source>
        <translation>No titrator connected to the network</translation>
    </message>
</context>
<context>
    <name>MainLogsScreen</name>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Historical File Sets</source>
        <translation>Historical File Sets</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>There are no logs to display. Please click Import Button to get logs</source>
        <translation>There are no logs to display. Please click Import Button to get logs</translation>
    </message>
    <message>
        <source>History Imported on </source>
        <translation>History Imported on </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Titrator Name: </translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>Filename: </translation>
    </message>
    <message>
        <source>Titrations: </source>
        <translation>Titrations: </translation>
    </message>
    <message>
        <source>Standardizations: </source>
        <translation>Standardizations: </translation>
    </message>
    <message>
        <source>Calibrations: </source>
        <translation>Calibrations: </translation>
    </message>
    <message>
        <source>Measurements: </source>
        <translation>Measurements: </translation>
    </message>
    <message>
        <source>Methods: </source>
        <translation>Methods: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Please select atleast one history file to delete</source>
        <translation>Please select atleast one history file to delete</translation>
    </message>
    <message>
        <source>History File Version is Incompatible</source>
        <translation>History File Version is Incompatible</translation>
    </message>
    <message>
        <source>Titrator is Not Connected</source>
        <translation>Titrator is Not Connected</translation>
    </message>
    <message>
        <source>No new data available</source>
        <translation>No new data available</translation>
    </message>
    <message>
        <source>History file not usable</source>
        <translation>History file not usable</translation>
    </message>
    <message>
        <source>History file not saved</source>
        <translation>History file not saved</translation>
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
        <translation>Logs</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmPopup</name>
    <message numerus="yes">
        <source>Are you sure you want to delete %n selected history file(s)?</source>
        <translation>
            <numerusform>Are you sure you want to delete %n selected history file?</numerusform>
            <numerusform>Are you sure you want to delete %n selected history files?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected history file(s)?</source>
        <translation>Are you sure you want to delete selected history file(s)?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Titrator Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Method Name</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titrant Name</translation>
    </message>
    <message>
        <source>Calibrate Log</source>
        <translation>Calibrate Log</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>Calibrate Date</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>Calibrate Time</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Slope Value</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Offset Value</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>Titrant A Conc.</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>StandardizeDate</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>StandardizeTime</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>Titer Ratio</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Titrant Conc. </translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>Titrant In Date</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>Titrant In Time</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>Titration Tech.</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Titration Type</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>Blank Value</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>Blank In Date</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>Blank In Time</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Reagent Amount</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Reagent Volume</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>Reagent Conc.</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Sample Amount</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>Titrate Control</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>Control Setting</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>Titrant ID</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>Titrant N Conc.</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>Stdz Technique</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>Stdz Endpoints</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>Stdz EP 1</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>Stdz EP 4</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>Stdz ResultUnit</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>Stdz Rxn Ratio</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Standard Name</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Standard Amount</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>Standard MW</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Standard Purity</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>Standard Conc.</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>Titrant MW</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>Titrant Predose</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>Titrant Max Vol</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>Stdz Control</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>Cycle Number</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Excluded</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>Ragent Amount</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>Sample Conc. 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>Sample Conc. 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>Sample Conc. 3</translation>
    </message>
    <message>
        <source>EP Volume 1</source>
        <translation>EP Volume 1</translation>
    </message>
    <message>
        <source>EP Volume 2</source>
        <translation>EP Volume 2</translation>
    </message>
    <message>
        <source>EP Volume 3</source>
        <translation>EP Volume 3</translation>
    </message>
    <message>
        <source>EP Value 1</source>
        <translation>EP Value 1</translation>
    </message>
    <message>
        <source>EP Value 2</source>
        <translation>EP Value 2</translation>
    </message>
    <message>
        <source>EP Value 3</source>
        <translation>EP Value 3</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Result Summary</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>Average Conc. 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>Average Conc. 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>Average Conc. 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>Titrant Conc. </translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>EP Volume</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>EP Value</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>Average Conc. </translation>
    </message>
    <message>
        <source>Titrator Model</source>
        <translation>Titrator Model</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>Software Rev.</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>Method Edited</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Electrode Type</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Electrode Name</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Buffer Group</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE Type</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>Sig. Digits</translation>
    </message>
    <message>
        <source>Measure Units</source>
        <translation>Measure Units</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>Titrant Input M</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>Stdz EP 2</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>Stdz Pre</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>stir</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>Stdz Stir Speed</translation>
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
        <translation>Titrate Display</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Blank Required</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>Titration Units</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Reaction Ratio</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>Rgnt Rxn Ratio</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>Ttrnt Rxn Ratio</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>Reagent MW</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Reagent Purity</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Reagent Weight</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>Sample MW</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Sample Density</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>Total Sol. Vol.</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>Titrate Predose</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>Titrate Max Vol</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>Titrate Prestir</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>Titration Stir</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Auto Print</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Instrument Name</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>Calibration Log Number</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Calibration Date</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>Average Slope Value</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>Average Offset Value</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>Titrant Actual Concentration</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>Titrant Standardization Date</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Titrant Concentration</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>Titrant Input Date</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Titration Technique</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>Blank Input Date Time</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Reagent Concentration</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Sample Molecular Weight</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>Sample Amount Value</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Titration Process Control</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>User Defined Process Control</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>Sample Concentration</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>End Point Volume</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>End Point Value</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>Titration Duration</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>Average Sample Concentration</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>Titrant Nominal Concentration</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>Standardization Technique</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>Standardization Number of Endpoints</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>Standardization Result Units</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Standardization Reaction Ratio</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>Standard Amount Value</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Standard Molecular Weight</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Standard Concentration</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Titrant Molecular Weight</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>Titrant Pre</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>dose Volume</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Standardization</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>Titrant Max Total Volume</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>Standardization Process Control</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>Actual Titrant Concentration</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>Standardization Duration</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>Average Titrant Concentration</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>Average Temperature</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>Avg. Slope Value</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>Avg. Offset Value</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>Sample Amount Val</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>Stand. Amount Value</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>Duration (Min)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>Titrant Conc. 2</translation>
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
        <translation>Calibrate Log</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>Titrate Control</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>Control Setting</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>Stdz EP 4</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>Cycle Number</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Excluded</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>Ragent Amount</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>Sample Conc. 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>Sample Conc. 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>Sample Conc. 3</translation>
    </message>
    <message>
        <source>EP Volume 1</source>
        <translation>EP Volume 1</translation>
    </message>
    <message>
        <source>EP Volume 2</source>
        <translation>EP Volume 2</translation>
    </message>
    <message>
        <source>EP Volume 3</source>
        <translation>EP Volume 3</translation>
    </message>
    <message>
        <source>EP Value 1</source>
        <translation>EP Value 1</translation>
    </message>
    <message>
        <source>EP Value 2</source>
        <translation>EP Value 2</translation>
    </message>
    <message>
        <source>EP Value 3</source>
        <translation>EP Value 3</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Result Summary</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>Average Conc. 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>Average Conc. 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>Average Conc. 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>Titrant Conc. </translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>EP Volume</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>EP Value</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>Average Conc. </translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>Sig. Digits</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>Stdz Pre</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>stir</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>Titration EP</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Auto Print</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Instrument Name</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>Calibration Log Number</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Calibration Date</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>Average Slope Value</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>Average Offset Value</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>Titrant Actual Concentration</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>Titrant Standardization Date</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Titrant Concentration</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>Titrant Input Date</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>Blank Input Date Time</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>User Defined Process Control</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>Sample Concentration</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>End Point Volume</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>End Point Value</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>Titration Duration</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>Average Sample Concentration</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>Titrant Nominal Concentration</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>Standardization Technique</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>Standardization Number of Endpoints</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>Standardization Result Units</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Standardization Reaction Ratio</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Standard Molecular Weight</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>Titrant Pre</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>dose Volume</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Standardization</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>Titrant Max Total Volume</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>Standardization Process Control</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>Actual Titrant Concentration</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>Standardization Duration</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>Average Titrant Concentration</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>Average Temperature</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>Avg. Slope Value</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>Avg. Offset Value</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>Sample Amount Val</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>Stand. Amount Value</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>Duration (Min)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>Titrant Conc. 2</translation>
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
        <translation>Titrator Model</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>Software Rev.</translation>
    </message>
    <message>
        <source>Titrator Name</source>
        <translation>Titrator Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Method Name</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>Method Edited</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Electrode Type</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Electrode Name</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Buffer Group</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE Type</translation>
    </message>
    <message>
        <source>Measure Units</source>
        <translation>Measure Units</translation>
    </message>
    <message>
        <source>Calibrate Log #</source>
        <translation>Calibrate Log #</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>Calibrate Date</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>Calibrate Time</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Slope Value</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Offset Value</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titrant Name</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>Titrant ID</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>Titrant Input M</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>Conc. Value</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>Titrant N Conc.</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>Titrant A Conc.</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>StandardizeDate</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>StandardizeTime</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>Titer Ratio</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Titrant Conc. </translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>Titrant In Date</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>Titrant In Time</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>Stdz Technique</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>Stdz Endpoints</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>Stdz EP 1</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>Stdz EP 2</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>Stdz ResultUnit</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>Stdz Rxn Ratio</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Standard Name</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Standard Amount</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>Standard Amount Value</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>Standard MW</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Standard Purity</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>Standard Conc.</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>Titrant MW</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>Titrant Predose</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>Titrant Max Vol</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>Stdz Control</translation>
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
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Stdz Pre-stir</source>
        <translation>Stdz Pre-stir</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>Stdz Stir Speed</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>Titration Tech.</translation>
    </message>
    <message>
        <source>Titration EP#</source>
        <translation>Titration EP#</translation>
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
        <translation>Titrate Display</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Titration Type</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Blank Required</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>Blank Value</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>Blank In Date</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>Blank In Time</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>Titration Units</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Reaction Ratio</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>Rgnt Rxn Ratio</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>Ttrnt Rxn Ratio</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Reagent Amount</translation>
    </message>
    <message>
        <source>Reagent Amount Value</source>
        <translation>Reagent Amount Value</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>Reagent MW</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Reagent Purity</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Reagent Weight</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Reagent Volume</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>Reagent Conc.</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Sample Amount</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>Sample Amount Value</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>Sample MW</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Sample Density</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>Total Sol. Vol.</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>Titrate Predose</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>Titrate Max Vol</translation>
    </message>
    <message>
        <source>Process Control</source>
        <translation>Process Control</translation>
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
        <translation>Titrate Threshold</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>Titrate Prestir</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Constant Increment</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Measurement Stability</translation>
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
        <translation>Precision Level</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>Titration Stir</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>IsType</source>
        <translation>IsType</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Significant Digits</translation>
    </message>
    <message>
        <source>Direct Measure Unit</source>
        <translation>Direct Measure Unit</translation>
    </message>
    <message>
        <source>Electrode Created At</source>
        <translation>Electrode Created At</translation>
    </message>
    <message>
        <source>Electrode Updated At</source>
        <translation>Electrode Updated At</translation>
    </message>
    <message>
        <source>Titrant Id</source>
        <translation>Titrant Id</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>Conc. Input Mode</translation>
    </message>
    <message>
        <source>Conc. Input Mode Manual Entry</source>
        <translation>Conc. Input Mode Manual Entry</translation>
    </message>
    <message>
        <source>Nomial Conc</source>
        <translation>Nomial Conc</translation>
    </message>
    <message>
        <source>Standard Technique</source>
        <translation>Standard Technique</translation>
    </message>
    <message>
        <source>No Of End Point</source>
        <translation>No Of End Point</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>End Point Values</translation>
    </message>
    <message>
        <source>End Point Second Values</source>
        <translation>End Point Second Values</translation>
    </message>
    <message>
        <source>Result Unit</source>
        <translation>Result Unit</translation>
    </message>
    <message>
        <source>Standard Reaction Ratio</source>
        <translation>Standard Reaction Ratio</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>User Defined Standard Name</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Sample Molecular Weight</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <comment>standard</comment>
        <translation>Sample Molecular Weight</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Standard Concentration</translation>
    </message>
    <message>
        <source>Pre Dose Titrant Volume</source>
        <translation>Pre Dose Titrant Volume</translation>
    </message>
    <message>
        <source>Max Total Volume</source>
        <translation>Max Total Volume</translation>
    </message>
    <message>
        <source>Standard Process Control</source>
        <translation>Standard Process Control</translation>
    </message>
    <message>
        <source>Pre Stir Duration</source>
        <translation>Pre Stir Duration</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Stir Speed</translation>
    </message>
    <message>
        <source>Titrant Concentration Value</source>
        <translation>Titrant Concentration Value</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Titrant Molecular Weight</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Titrant Reaction Ratio</translation>
    </message>
    <message>
        <source>Titrant Created At</source>
        <translation>Titrant Created At</translation>
    </message>
    <message>
        <source>Titrant Updated At</source>
        <translation>Titrant Updated At</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Titration Technique</translation>
    </message>
    <message>
        <source>No. of EndPoints</source>
        <translation>No. of EndPoints</translation>
    </message>
    <message>
        <source>End Point 1</source>
        <translation>End Point 1</translation>
    </message>
    <message>
        <source>End Point 2</source>
        <translation>End Point 2</translation>
    </message>
    <message>
        <source>End Point 3</source>
        <translation>End Point 3</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Display Unit</translation>
    </message>
    <message>
        <source>Blank Required Value</source>
        <translation>Blank Required Value</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Result Units</translation>
    </message>
    <message>
        <source>Result Units Value</source>
        <translation>Result Units Value</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Reagent Molecular Weight</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Reagent Concentration</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Max Total Titrant Volume</translation>
    </message>
    <message>
        <source>Sample Id</source>
        <translation>Sample Id</translation>
    </message>
    <message>
        <source>Sample Id Value</source>
        <translation>Sample Id Value</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Reagent Reaction Ratio</translation>
    </message>
    <message>
        <source>iseType</source>
        <translation>iseType</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Total Solution Volume</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>MKA Process Control</translation>
    </message>
    <message>
        <source>MKA Process Control Constant</source>
        <translation>MKA Process Control Constant</translation>
    </message>
    <message>
        <source>MKA Process Measurement</source>
        <translation>MKA Process Measurement</translation>
    </message>
    <message>
        <source>MKA Process Precision</source>
        <translation>MKA Process Precision</translation>
    </message>
    <message>
        <source>Titration Created At</source>
        <translation>Titration Created At</translation>
    </message>
    <message>
        <source>Titration Updated At</source>
        <translation>Titration Updated At</translation>
    </message>
    <message>
        <source>Blank Concentration</source>
        <translation>Blank Concentration</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Titration Process Control</translation>
    </message>
    <message>
        <source>deltaE</source>
        <translation>deltaE</translation>
    </message>
    <message>
        <source>deltaVmin</source>
        <translation>deltaVmin</translation>
    </message>
    <message>
        <source>deltaVmax</source>
        <translation>deltaVmax</translation>
    </message>
    <message>
        <source>stablityCriteria</source>
        <translation>stablityCriteria</translation>
    </message>
    <message>
        <source>tMin</source>
        <translation>tMin</translation>
    </message>
    <message>
        <source>tMax</source>
        <translation>tMax</translation>
    </message>
    <message>
        <source>threshold</source>
        <translation>threshold</translation>
    </message>
</context>
<context>
    <name>DataLog</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>Data Logs</translation>
    </message>
    <message>
        <source>Data Count</source>
        <translation>Data Count</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Tabular Data</source>
        <translation>Tabular Data</translation>
    </message>
    <message>
        <source>Setup Parameters</source>
        <translation>Setup Parameters</translation>
    </message>
    <message>
        <source>Titrant Parameters</source>
        <translation>Titrant Parameters</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Titration</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Standardization</translation>
    </message>
    <message>
        <source>MKA</source>
        <translation>MKA</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Methods</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Method Name</translation>
    </message>
    <message>
        <source>Method Created Date</source>
        <translation>Method Created Date</translation>
    </message>
    <message>
        <source>Method Updated Date</source>
        <translation>Method Updated Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Electrode</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titrant</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>No Data Available</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Run Date</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. in Avg</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>Initial Value</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>Sample Conc. Result</translation>
    </message>
    <message>
        <source>EndPoint Vol</source>
        <translation>EndPoint Vol</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Sample Amount</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Titration Type</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Electrode Type</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Electrode Name</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titrant Name</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Titrant Conc.</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>Blank Conc.</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Calibration Log</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Calibration Date</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Slope Value</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Offset Value</translation>
    </message>
    <message>
        <source>Blank in Date</source>
        <translation>Blank in Date</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>End Point Values</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
</context>
<context>
    <name>NoLogsScreen</name>
    <message>
        <source>There are no logs to display</source>
        <translation>There are no logs to display</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>Report: Titration Results</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>Report: Standardization Results</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>Analysis Results:</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Result Summary</translation>
    </message>
</context>
<context>
    <name>SetupParameters</name>
    <message>
        <source>Titrant Parameters</source>
        <translation>Titrant Parameters</translation>
    </message>
    <message>
        <source>Titration Parameters</source>
        <translation>Titration Parameters</translation>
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
        <translation>Read Mode</translation>
    </message>
    <message>
        <source>Scaled Value</source>
        <translation>Scaled Value</translation>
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
        <translation>Temp. Input</translation>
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
        <translation>Sensor Name</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Stir Speed</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Buffer Group</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE Type</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Significant Digits</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Direct Measure Units</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Run Date</translation>
    </message>
</context>
<context>
    <name>MKALoglist</name>
    <message>
        <source>Run Date</source>
        <translation>Run Date</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. in Avg</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>Sample Conc. Result</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Electrode Slope</source>
        <translation>Electrode Slope</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>Precision Level</translation>
    </message>
    <message>
        <source>Spike Recovery</source>
        <translation>Spike Recovery</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Sample Amount</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Total Solution Volume</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Method Name</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE Type</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Electrode Name</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titrant Name</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Titrant Conc.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>Blank Conc.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Volume(mL)</source>
        <translation>Volume(mL)</translation>
    </message>
    <message>
        <source>End Point Value(mV)</source>
        <translation>End Point Value(mV)</translation>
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
        <translation>Precision</translation>
    </message>
</context>
<context>
    <name>CalibrationLogList</name>
    <message>
        <source>Read Mode</source>
        <translation>Read Mode</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>Sensor Name</translation>
    </message>
    <message>
        <source>Slope / Redox Offset</source>
        <translation>Slope / Redox Offset</translation>
    </message>
    <message>
        <source>ISE type</source>
        <translation>ISE type</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Run Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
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
        <translation>mV Reading</translation>
    </message>
</context>
<context>
    <name>SearchFieldForStandardization</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Report: Method Results</source>
        <translation>Report: Method Results</translation>
    </message>
</context>
<context>
    <name>StandardizationLogList</name>
    <message>
        <source>Run Date</source>
        <translation>Run Date</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Incl. in Avg</translation>
    </message>
    <message>
        <source>Standard Conc. Result</source>
        <translation>Standard Conc. Result</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Endpoint Vol</source>
        <translation>Endpoint Vol</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Standard Amount</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Method Name</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Electrode Type</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Electrode Name</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titrant Name</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Standard Name</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Calibration Log</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Calibration Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Slope Value</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Offset Value</translation>
    </message>
    <message>
        <source>Titrant Actual Conc.</source>
        <translation>Titrant Actual Conc.</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>End Point Value</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
</context>
<context>
    <name>ExportDataLogPopUp</name>
    <message>
        <source>File Type</source>
        <translation>File Type</translation>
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
        <translation>Export</translation>
    </message>
    <message>
        <source>to</source>
        <translation>to</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 Days</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 Days</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 Days</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>There are no logs to export</source>
        <translation>There are no logs to export</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>Choose the last day of the range</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>Choose a first day of the range
no later than its last day</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>Enter the numbers of two logs shown,
the lower number first</translation>
    </message>
</context>
<context>
    <name>ExportDropdowncomboButton</name>
    <message>
        <source>All Data</source>
        <translation>All Data</translation>
    </message>
    <message>
        <source>Number Range</source>
        <translation>Number Range</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Date Range</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>Export in Progress</translation>
    </message>
    <message>
        <source>Print in Progress</source>
        <translation>Print in Progress</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export Failed</translation>
    </message>
    <message>
        <source>Logs will be saved in Downloads folder</source>
        <translation>Logs will be saved in Downloads folder</translation>
    </message>
    <message>
        <source>Print is in progress....</source>
        <translation>Print is in progress....</translation>
    </message>
    <message>
        <source>%1 of %2 reports were not written to the folder</source>
        <translation>%1 of %2 reports were not written to the folder</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>No log lies in the chosen range</source>
        <translation>No log lies in the chosen range</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Print Failed</translation>
    </message>
    <message>
        <source>Reports written: %1 of %2</source>
        <translation>Reports written: %1 of %2</translation>
    </message>
    <message>
        <source>Records that could not be read: %1</source>
        <translation>Records that could not be read: %1</translation>
    </message>
    <message>
        <source>This history file holds no reports of these logs</source>
        <translation>This history file holds no reports of these logs</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Export Date Range</source>
        <translation>Export Date Range</translation>
    </message>
</context>
<context>
    <name>AboutScreen</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Software Version</translation>
    </message>
    <message>
        <source>Please click below link for software updates.</source>
        <translation>Please click below link for software updates.</translation>
    </message>
</context>
<context>
    <name>IPAddressPopup</name>
    <message>
        <source>Enter IP address here</source>
        <translation>Enter IP address here</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP address:</translation>
    </message>
    <message>
        <source>No IP Address found. Please enter IP address.</source>
        <translation>No IP Address found. Please enter IP address.</translation>
    </message>
    <message>
        <source>Please enter IP address</source>
        <translation>Please enter IP address</translation>
    </message>
    <message>
        <source>Please enter IP Address</source>
        <translation>Please enter IP Address</translation>
    </message>
    <message>
        <source>Please enter valid IP address</source>
        <translation>Please enter valid IP address</translation>
    </message>
    <message>
        <source>IP address already exists. Please enter new IP address.</source>
        <translation>IP address already exists. Please enter new IP address.</translation>
    </message>
</context>
</TS>
