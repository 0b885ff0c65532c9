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
    <message>
        <source>Serial No: </source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>滴定仪名称：</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Connection Status: </source>
        <translation>连接状态：</translation>
    </message>
    <message>
        <source>No titrator connected to the network</source>
        <translation>没有滴定仪连接到网络</translation>
    </message>
</context>
<context>
    <name>MainLogsScreen</name>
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
        <source>Historical File Sets</source>
        <translation>历史文件集</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>There are no logs to display. Please click Import Button to get logs</source>
        <translation>没有可显示的日志。请点击“导入”按钮获取日志</translation>
    </message>
    <message>
        <source>History Imported on </source>
        <translation>历史记录导入于 </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>滴定仪名称：</translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Titrations: </source>
        <translation>滴定：</translation>
    </message>
    <message>
        <source>Standardizations: </source>
        <translation>标定：</translation>
    </message>
    <message>
        <source>Calibrations: </source>
        <translation>校准：</translation>
    </message>
    <message>
        <source>Measurements: </source>
        <translation>测量：</translation>
    </message>
    <message>
        <source>Methods: </source>
        <translation>方法：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please select atleast one history file to delete</source>
        <translation>请至少选择一个要删除的历史文件</translation>
    </message>
    <message>
        <source>History File Version is Incompatible</source>
        <translation>历史文件版本不兼容</translation>
    </message>
    <message>
        <source>Titrator is Not Connected</source>
        <translation>滴定仪未连接</translation>
    </message>
    <message>
        <source>No new data available</source>
        <translation>没有可用的新数据</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmPopup</name>
    <message>
        <source>Are you sure you want to delete selected history file(s)?</source>
        <translation>确定要删除所选的历史文件吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
</TS>
