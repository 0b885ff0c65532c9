<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Please select Language</source>
        <translation>请选择语言</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>LanguageSettingScreen</name>
    <message>
        <source>Please select Language</source>
        <translation>请选择语言</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupBackground</name>
    <message>
        <source>Export Data Log</source>
        <translation>导出数据日志</translation>
    </message>
</context>
<context>
    <name>WarningPopupBackGround</name>
    <message>
        <source>Export Data Log</source>
        <translation>导出数据日志</translation>
    </message>
</context>
<context>
    <name>WarningPopup</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ExportCompletePopUp</name>
    <message>
        <source>Export Complete</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>导出已完成</translation>
    </message>
    <message>
        <source>Print Complete</source>
        <translation>打印完成</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>打印已完成</translation>
    </message>
</context>
<context>
    <name>PrintPopUp</name>
    <message>
        <source>Log File is under Printing process.</source>
        <translation>日志文件正在打印中。</translation>
    </message>
    <message>
        <source>Please wait for 2 mins.</source>
        <translation>请等待 2 分钟。</translation>
    </message>
</context>
<context>
    <name>PrintLogScreen</name>
    <message>
        <source>Print Data Log</source>
        <translation>打印数据日志</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
</TS>
