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
</context>
<context>
    <name>main</name>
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
</context>
<context>
    <name>DeleteConfirmPopup</name>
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
</TS>
