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
</context>
</TS>
