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
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 天</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 天</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>简短</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>详细</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>请选择结束日期</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>请选择不晚于结束日期的开始日期</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>请输入两个已显示日志的编号，
较小的编号在前</translation>
    </message>
    <message>
        <source>There are no logs to print</source>
        <translation>没有可打印的日志</translation>
    </message>
</context>
<context>
    <name>ErrorMsgPopUP</name>
    <message>
        <source>Printer is not Connected</source>
        <translation>打印机未连接</translation>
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
        <source>Logs</source>
        <translation>日志</translation>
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
    <message>
        <source>History file not usable</source>
        <translation>历史文件不可用</translation>
    </message>
    <message>
        <source>History file not saved</source>
        <translation>历史文件保存失败</translation>
    </message>
    <message>
        <source>Titrator: %1</source>
        <translation>滴定仪：%1</translation>
    </message>
    <message>
        <source>Importing the history file set...</source>
        <translation>正在导入历史文件集...</translation>
    </message>
</context>
<context>
    <name>ScreenMenuBar</name>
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
</context>
<context>
    <name>DeleteConfirmPopup</name>
    <message numerus="yes">
        <source>Are you sure you want to delete %n selected history file(s)?</source>
        <translation>
            <numerusform>删除所选的 %n 个历史文件吗？</numerusform>
        </translation>
    </message>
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
<context>
    <name>ReportPdfJSON</name>
    <message>
        <source>Titrator Name</source>
        <translation>滴定仪名称</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>方法名称</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>样品 ID</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定剂名称</translation>
    </message>
    <message>
        <source>Calibrate Log</source>
        <translation>校准记录</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>校准日期</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>校准时间</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>斜率</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>偏移量</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>滴定剂实际浓度</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>标定日期</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>标定时间</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>滴定度比</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>滴定剂浓度</translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>滴定剂启用日期</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>滴定剂启用时间</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>滴定技术</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>滴定类型</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>空白值</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>空白日期</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>空白时间</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>试剂用量</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>试剂体积</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>试剂浓度</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>样品量</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>滴定控制</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>控制设置</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>滴定剂 ID</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>滴定剂标称浓度</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>标定技术</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>标定终点数</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>标定终点 1</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>标定终点 4</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>Stdz ResultUnit</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>标定反应比</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>标准物名称</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>标准物用量</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>标准物分子量</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>标准物纯度</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>标准物浓度</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>滴定剂分子量</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>滴定剂预加液</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>滴定剂最大体积</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>标定过程控制</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>循环编号</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>已排除</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>试剂用量</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>样品浓度 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>样品浓度 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>样品浓度 3</translation>
    </message>
    <message>
        <source>EP Volume 1</source>
        <translation>终点体积 1</translation>
    </message>
    <message>
        <source>EP Volume 2</source>
        <translation>终点体积 2</translation>
    </message>
    <message>
        <source>EP Volume 3</source>
        <translation>终点体积 3</translation>
    </message>
    <message>
        <source>EP Value 1</source>
        <translation>终点值 1</translation>
    </message>
    <message>
        <source>EP Value 2</source>
        <translation>终点值 2</translation>
    </message>
    <message>
        <source>EP Value 3</source>
        <translation>终点值 3</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>结果汇总</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>平均浓度 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>平均浓度 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>平均浓度 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>滴定剂浓度</translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>终点体积</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>终点值</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>平均浓度</translation>
    </message>
    <message>
        <source>Titrator Model</source>
        <translation>滴定仪型号</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>方法修改时间</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>电极类型</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>电极名称</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>缓冲液组</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE 类型</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>有效位数</translation>
    </message>
    <message>
        <source>Measure Units</source>
        <translation>测量单位</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>滴定剂输入方式</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>标定终点 2</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>标定预</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>搅拌</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>标定搅拌速度</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>滴定终点</translation>
    </message>
    <message>
        <source>Titration EP 1</source>
        <translation>滴定终点 1</translation>
    </message>
    <message>
        <source>Titration EP 2</source>
        <translation>滴定终点 2</translation>
    </message>
    <message>
        <source>Titrate Display</source>
        <translation>滴定显示</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>需要空白</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>滴定单位</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>反应比</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>试剂反应比</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>滴定剂反应比</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>试剂分子量</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>试剂纯度</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>试剂重量</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>样品分子量</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>样品密度</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>溶液总体积</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>滴定预加液</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>滴定最大体积</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>滴定预搅拌</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>滴定搅拌</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>自动打印</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>仪器名称</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>校准记录编号</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>校准日期</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>平均斜率</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>平均偏移</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>滴定剂实际浓度</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>滴定剂标定日期</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>滴定剂浓度</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>滴定剂输入日期</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>滴定技术</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>空白输入日期时间</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>试剂浓度</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>样品分子量</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>样品量值</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>滴定过程控制</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>用户定义过程控制</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>样品浓度</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>终点体积</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>终点值</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>滴定时长</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>样品平均浓度</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>滴定剂标称浓度</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>标定技术</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>标定终点数</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>标定结果单位</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>标定反应比</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>标准物用量值</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>标准物分子量</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>标准物浓度</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>滴定剂分子量</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>滴定剂预</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>加液体积</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>滴定剂最大总体积</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>标定过程控制</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>滴定剂实际浓度</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>标定时长</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>滴定剂平均浓度</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>平均温度</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>平均斜率</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>平均偏移</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>样品量值</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>标准物用量值</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>时长 (分钟)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>滴定剂浓度 2</translation>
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
        <translation>校准记录</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>滴定控制</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>控制设置</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>标定终点 4</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>循环编号</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>已排除</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>试剂用量</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>样品浓度 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>样品浓度 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>样品浓度 3</translation>
    </message>
    <message>
        <source>EP Volume 1</source>
        <translation>终点体积 1</translation>
    </message>
    <message>
        <source>EP Volume 2</source>
        <translation>终点体积 2</translation>
    </message>
    <message>
        <source>EP Volume 3</source>
        <translation>终点体积 3</translation>
    </message>
    <message>
        <source>EP Value 1</source>
        <translation>终点值 1</translation>
    </message>
    <message>
        <source>EP Value 2</source>
        <translation>终点值 2</translation>
    </message>
    <message>
        <source>EP Value 3</source>
        <translation>终点值 3</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>结果汇总</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>平均浓度 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>平均浓度 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>平均浓度 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>滴定剂浓度</translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>终点体积</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>终点值</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>平均浓度</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>有效位数</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>标定预</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>搅拌</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>滴定终点</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>自动打印</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>仪器名称</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>校准记录编号</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>校准日期</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>平均斜率</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>平均偏移</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>滴定剂实际浓度</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>滴定剂标定日期</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>滴定剂浓度</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>滴定剂输入日期</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>空白输入日期时间</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>用户定义过程控制</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>样品浓度</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>终点体积</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>终点值</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>滴定时长</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>样品平均浓度</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>滴定剂标称浓度</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>标定技术</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>标定终点数</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>标定结果单位</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>标定反应比</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>标准物分子量</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>滴定剂预</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>加液体积</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>滴定剂最大总体积</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>标定过程控制</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>滴定剂实际浓度</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>标定时长</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>滴定剂平均浓度</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>平均温度</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>平均斜率</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>平均偏移</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>样品量值</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>标准物用量值</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>时长 (分钟)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>滴定剂浓度 2</translation>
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
        <translation>滴定仪型号</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Titrator Name</source>
        <translation>滴定仪名称</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>方法名称</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>方法修改时间</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>电极类型</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>电极名称</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>缓冲液组</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE 类型</translation>
    </message>
    <message>
        <source>Measure Units</source>
        <translation>测量单位</translation>
    </message>
    <message>
        <source>Calibrate Log #</source>
        <translation>校准记录编号</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>校准日期</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>校准时间</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>斜率</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>偏移量</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定剂名称</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>滴定剂 ID</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>滴定剂输入方式</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>浓度值</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>滴定剂标称浓度</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>滴定剂实际浓度</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>标定日期</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>标定时间</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>滴定度比</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>滴定剂浓度</translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>滴定剂启用日期</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>滴定剂启用时间</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>标定技术</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>标定终点数</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>标定终点 1</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>标定终点 2</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>标定结果单位</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>标定反应比</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>标准物名称</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>标准物用量</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>标准物用量值</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>标准物分子量</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>标准物纯度</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>标准物浓度</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>滴定剂分子量</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>滴定剂预加液</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>滴定剂最大体积</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>标定过程控制</translation>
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
        <translation>阈值</translation>
    </message>
    <message>
        <source>Stdz Pre-stir</source>
        <translation>标定预搅拌</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>标定搅拌速度</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>滴定技术</translation>
    </message>
    <message>
        <source>Titration EP#</source>
        <translation>滴定终点数</translation>
    </message>
    <message>
        <source>Titration EP 1</source>
        <translation>滴定终点 1</translation>
    </message>
    <message>
        <source>Titration EP 2</source>
        <translation>滴定终点 2</translation>
    </message>
    <message>
        <source>Titration EP 3</source>
        <translation>滴定终点 3</translation>
    </message>
    <message>
        <source>Titrate Display</source>
        <translation>滴定显示</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>滴定类型</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>需要空白</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>空白值</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>空白日期</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>空白时间</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>滴定单位</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>反应比</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>试剂反应比</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>滴定剂反应比</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>试剂用量</translation>
    </message>
    <message>
        <source>Reagent Amount Value</source>
        <translation>试剂用量值</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>试剂分子量</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>试剂纯度</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>试剂重量</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>试剂体积</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>试剂浓度</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>样品量</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>样品量值</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>样品分子量</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>样品密度</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>溶液总体积</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>滴定预加液</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>滴定最大体积</translation>
    </message>
    <message>
        <source>Process Control</source>
        <translation>过程控制</translation>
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
        <translation>滴定阈值</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>滴定预搅拌</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>恒定增量</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>测量稳定性</translation>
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
        <translation>精度等级</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>滴定搅拌</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>样品 ID</translation>
    </message>
    <message>
        <source>IsType</source>
        <translation>ISE 类型</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>有效数字</translation>
    </message>
    <message>
        <source>Direct Measure Unit</source>
        <translation>直接测量单位</translation>
    </message>
    <message>
        <source>Electrode Created At</source>
        <translation>电极创建时间</translation>
    </message>
    <message>
        <source>Electrode Updated At</source>
        <translation>电极更新时间</translation>
    </message>
    <message>
        <source>Titrant Id</source>
        <translation>滴定剂 ID</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>浓度输入方式</translation>
    </message>
    <message>
        <source>Conc. Input Mode Manual Entry</source>
        <translation>浓度手动输入值</translation>
    </message>
    <message>
        <source>Nomial Conc</source>
        <translation>标称浓度</translation>
    </message>
    <message>
        <source>Standard Technique</source>
        <translation>标定技术</translation>
    </message>
    <message>
        <source>No Of End Point</source>
        <translation>终点数</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>终点值</translation>
    </message>
    <message>
        <source>End Point Second Values</source>
        <translation>第二终点值</translation>
    </message>
    <message>
        <source>Result Unit</source>
        <translation>结果单位</translation>
    </message>
    <message>
        <source>Standard Reaction Ratio</source>
        <translation>标准物反应比</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>自定义标准物名称</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>样品分子量</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <comment>standard</comment>
        <translation>标准物分子量</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>标准物浓度</translation>
    </message>
    <message>
        <source>Pre Dose Titrant Volume</source>
        <translation>预加滴定剂体积</translation>
    </message>
    <message>
        <source>Max Total Volume</source>
        <translation>最大总体积</translation>
    </message>
    <message>
        <source>Standard Process Control</source>
        <translation>标定过程控制</translation>
    </message>
    <message>
        <source>Pre Stir Duration</source>
        <translation>预搅拌时间</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>搅拌速度</translation>
    </message>
    <message>
        <source>Titrant Concentration Value</source>
        <translation>滴定剂浓度值</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>滴定剂分子量</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>滴定剂反应比</translation>
    </message>
    <message>
        <source>Titrant Created At</source>
        <translation>滴定剂创建时间</translation>
    </message>
    <message>
        <source>Titrant Updated At</source>
        <translation>滴定剂更新时间</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>滴定技术</translation>
    </message>
    <message>
        <source>No. of EndPoints</source>
        <translation>终点数</translation>
    </message>
    <message>
        <source>End Point 1</source>
        <translation>终点 1</translation>
    </message>
    <message>
        <source>End Point 2</source>
        <translation>终点 2</translation>
    </message>
    <message>
        <source>End Point 3</source>
        <translation>终点 3</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>显示单位</translation>
    </message>
    <message>
        <source>Blank Required Value</source>
        <translation>空白值</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>结果单位</translation>
    </message>
    <message>
        <source>Result Units Value</source>
        <translation>结果单位值</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>试剂分子量</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>试剂浓度</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>滴定剂最大总体积</translation>
    </message>
    <message>
        <source>Sample Id</source>
        <translation>样品 ID</translation>
    </message>
    <message>
        <source>Sample Id Value</source>
        <translation>样品 ID 值</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>试剂反应比</translation>
    </message>
    <message>
        <source>iseType</source>
        <translation>ISE 类型</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>溶液总体积</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>MKA 过程控制</translation>
    </message>
    <message>
        <source>MKA Process Control Constant</source>
        <translation>MKA 恒定增量</translation>
    </message>
    <message>
        <source>MKA Process Measurement</source>
        <translation>MKA 测量稳定性</translation>
    </message>
    <message>
        <source>MKA Process Precision</source>
        <translation>MKA 精度</translation>
    </message>
    <message>
        <source>Titration Created At</source>
        <translation>滴定创建时间</translation>
    </message>
    <message>
        <source>Titration Updated At</source>
        <translation>滴定更新时间</translation>
    </message>
    <message>
        <source>Blank Concentration</source>
        <translation>空白浓度</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>滴定过程控制</translation>
    </message>
    <message>
        <source>deltaE</source>
        <translation>Delta E</translation>
    </message>
    <message>
        <source>deltaVmin</source>
        <translation>Delta V 最小</translation>
    </message>
    <message>
        <source>deltaVmax</source>
        <translation>Delta V 最大</translation>
    </message>
    <message>
        <source>stablityCriteria</source>
        <translation>稳定性判据</translation>
    </message>
    <message>
        <source>tMin</source>
        <translation>t 最小</translation>
    </message>
    <message>
        <source>tMax</source>
        <translation>t 最大</translation>
    </message>
    <message>
        <source>threshold</source>
        <translation>阈值</translation>
    </message>
</context>
<context>
    <name>DataLog</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>数据日志</translation>
    </message>
    <message>
        <source>Data Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Tabular Data</source>
        <translation>表格数据</translation>
    </message>
    <message>
        <source>Setup Parameters</source>
        <translation>设置参数</translation>
    </message>
    <message>
        <source>Titrant Parameters</source>
        <translation>滴定剂参数</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>滴定</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>MKA</source>
        <translation>MKA</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>方法名称</translation>
    </message>
    <message>
        <source>Method Created Date</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Method Updated Date</source>
        <translation>更新日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>电极</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>滴定剂</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>无可用数据</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>运行日期</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>计入平均</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>初始值</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>样品浓度结果</translation>
    </message>
    <message>
        <source>EndPoint Vol</source>
        <translation>终点体积</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>样品量</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>滴定类型</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>电极类型</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>电极名称</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定剂名称</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>滴定剂浓度</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>样品ID</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>空白浓度</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>校准记录</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>校准日期</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>斜率</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Blank in Date</source>
        <translation>空白日期</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>终点值</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
</context>
<context>
    <name>NoLogsScreen</name>
    <message>
        <source>There are no logs to display</source>
        <translation>没有可显示的日志</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>报告：滴定结果</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>报告：标定结果</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>分析结果：</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>结果汇总</translation>
    </message>
</context>
<context>
    <name>SetupParameters</name>
    <message>
        <source>Titrant Parameters</source>
        <translation>滴定剂参数</translation>
    </message>
    <message>
        <source>Titration Parameters</source>
        <translation>滴定参数</translation>
    </message>
</context>
<context>
    <name>TitrationTabDataScreen</name>
    <message>
        <source>Vol</source>
        <translation>体积</translation>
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
        <translation>读数模式</translation>
    </message>
    <message>
        <source>Scaled Value</source>
        <translation>换算值</translation>
    </message>
    <message>
        <source>Millivolts</source>
        <translation>毫伏</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Temp. Input</source>
        <translation>温度输入</translation>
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
        <translation>传感器名称</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>样品 ID</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>搅拌速度</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>缓冲液组</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE 类型</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>有效数字</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>直接测量单位</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>运行日期</translation>
    </message>
</context>
<context>
    <name>MKALoglist</name>
    <message>
        <source>Run Date</source>
        <translation>运行日期</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>计入平均</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>样品浓度结果</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单&#x2060;位</translation>
    </message>
    <message>
        <source>Electrode Slope</source>
        <translation>电极斜率</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>精度等级</translation>
    </message>
    <message>
        <source>Spike Recovery</source>
        <translation>加标回收率</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>样品量</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>溶液总体积</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>方法名称</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE 类型</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>电极名称</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定剂名称</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>滴定剂浓度</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>样品 ID</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>空白浓度</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Volume(mL)</source>
        <translation>体积（mL）</translation>
    </message>
    <message>
        <source>End Point Value(mV)</source>
        <translation>终点值（mV）</translation>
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
        <translation>V</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>浓度</translation>
    </message>
    <message>
        <source>E(mV)</source>
        <translation>E(mV)</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
</context>
<context>
    <name>CalibrationLogList</name>
    <message>
        <source>Read Mode</source>
        <translation>读数模式</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>传感器名称</translation>
    </message>
    <message>
        <source>Slope / Redox Offset</source>
        <translation>斜率 / 氧化还原偏移</translation>
    </message>
    <message>
        <source>ISE type</source>
        <translation>ISE 类型</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>运行日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>pH / Concentration</source>
        <translation>pH / 浓度</translation>
    </message>
    <message>
        <source>mV Reading</source>
        <translation>mV 读数</translation>
    </message>
</context>
<context>
    <name>SearchFieldForStandardization</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Report: Method Results</source>
        <translation>报告：方法结果</translation>
    </message>
</context>
<context>
    <name>StandardizationLogList</name>
    <message>
        <source>Run Date</source>
        <translation>运行日期</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>计入平均</translation>
    </message>
    <message>
        <source>Standard Conc. Result</source>
        <translation>滴定剂浓度结果</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单&#x2060;位</translation>
    </message>
    <message>
        <source>Endpoint Vol</source>
        <translation>终点体积</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>标准物用量</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>方法名称</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>电极类型</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>电极名称</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定剂名称</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>标准物名称</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>校准记录</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>校准日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>斜率</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>偏移量</translation>
    </message>
    <message>
        <source>Titrant Actual Conc.</source>
        <translation>实际浓度</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>终点值</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
</context>
<context>
    <name>ExportDataLogPopUp</name>
    <message>
        <source>File Type</source>
        <translation>文件类型</translation>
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
        <translation>导出</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 天</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 天</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>简短</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>详细</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>There are no logs to export</source>
        <translation>没有可导出的日志</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>请选择结束日期</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>请选择不晚于结束日期的开始日期</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>请输入两个已显示日志的编号，
较小的编号在前</translation>
    </message>
</context>
<context>
    <name>ExportDropdowncomboButton</name>
    <message>
        <source>All Data</source>
        <translation>全部数据</translation>
    </message>
    <message>
        <source>Number Range</source>
        <translation>编号范围</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>日期范围</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>正在导出</translation>
    </message>
    <message>
        <source>Print in Progress</source>
        <translation>正在打印</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Logs will be saved in Downloads folder</source>
        <translation>日志将保存在 Downloads 文件夹中</translation>
    </message>
    <message>
        <source>Print is in progress....</source>
        <translation>正在打印....</translation>
    </message>
    <message>
        <source>%1 of %2 reports were not written to the folder</source>
        <translation>%2 个报告中有 %1 个未写入文件夹</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>No log lies in the chosen range</source>
        <translation>所选范围内没有日志</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>打印失败</translation>
    </message>
    <message>
        <source>Reports written: %1 of %2</source>
        <translation>已写入报告：%1 / %2</translation>
    </message>
    <message>
        <source>Records that could not be read: %1</source>
        <translation>无法读取的记录：%1</translation>
    </message>
    <message>
        <source>This history file holds no reports of these logs</source>
        <translation>此历史文件中没有这些日志的报告</translation>
    </message>
    <message>
        <source>Export is completed</source>
        <translation>导出已完成</translation>
    </message>
    <message>
        <source>Print is completed</source>
        <translation>打印已完成</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Export Date Range</source>
        <translation>导出日期范围</translation>
    </message>
</context>
<context>
    <name>AboutScreen</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Please click below link for software updates.</source>
        <translation>请点击下方链接获取软件更新。</translation>
    </message>
</context>
<context>
    <name>IPAddressPopup</name>
    <message>
        <source>Enter IP address here</source>
        <translation>在此输入 IP 地址</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>No IP Address found. Please enter IP address.</source>
        <translation>未找到 IP 地址。请输入 IP 地址。</translation>
    </message>
    <message>
        <source>Please enter IP address</source>
        <translation>请输入 IP 地址</translation>
    </message>
    <message>
        <source>Please enter IP Address</source>
        <translation>请输入 IP 地址</translation>
    </message>
    <message>
        <source>Please enter valid IP address</source>
        <translation>请输入有效的 IP 地址</translation>
    </message>
    <message>
        <source>IP address already exists. Please enter new IP address.</source>
        <translation>IP 地址已存在。请输入新的 IP 地址。</translation>
    </message>
</context>
</TS>
