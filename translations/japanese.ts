<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Please select Language</source>
        <translation>言語を選択してください</translation>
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
        <translation>言語を選択してください</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>PopupBackground</name>
    <message>
        <source>Export Data Log</source>
        <translation>データログの出力</translation>
    </message>
</context>
<context>
    <name>WarningPopupBackGround</name>
    <message>
        <source>Export Data Log</source>
        <translation>データログの出力</translation>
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
        <translation>出力完了</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>出力が完了しました</translation>
    </message>
    <message>
        <source>Print Complete</source>
        <translation>印刷完了</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>印刷が完了しました</translation>
    </message>
</context>
<context>
    <name>PrintPopUp</name>
    <message>
        <source>Log File is under Printing process.</source>
        <translation>ログファイルを印刷中です。</translation>
    </message>
    <message>
        <source>Please wait for 2 mins.</source>
        <translation>2 分間お待ちください。</translation>
    </message>
</context>
<context>
    <name>PrintLogScreen</name>
    <message>
        <source>Print Data Log</source>
        <translation>データログの印刷</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 日間</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 日間</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 日間</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>指定</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>簡易</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>終了日を選択してください</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>開始日には終了日以前の日付を
選択してください</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>表示中の2つのログの番号を
小さい方から入力してください</translation>
    </message>
    <message>
        <source>There are no logs to print</source>
        <translation>印刷するログがありません</translation>
    </message>
</context>
<context>
    <name>ErrorMsgPopUP</name>
    <message>
        <source>Printer is not Connected</source>
        <translation>プリンター未接続</translation>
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
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Serial No: </source>
        <translation>製造番号: </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>滴定装置名: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>バージョン: </translation>
    </message>
    <message>
        <source>Connection Status: </source>
        <translation>接続状態: </translation>
    </message>
    <message>
        <source>No titrator connected to the network</source>
        <translation>ネットワークに接続された滴定装置はありません</translation>
    </message>
</context>
<context>
    <name>MainLogsScreen</name>
    <message>
        <source>Logs</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Historical File Sets</source>
        <translation>履歴ファイルセット</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>取込</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>There are no logs to display. Please click Import Button to get logs</source>
        <translation>ログがありません。「取込」をクリックしてください</translation>
    </message>
    <message>
        <source>History Imported on </source>
        <translation>取込日時 </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>滴定装置名: </translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>ファイル名: </translation>
    </message>
    <message>
        <source>Titrations: </source>
        <translation>滴定: </translation>
    </message>
    <message>
        <source>Standardizations: </source>
        <translation>標定: </translation>
    </message>
    <message>
        <source>Calibrations: </source>
        <translation>校正: </translation>
    </message>
    <message>
        <source>Measurements: </source>
        <translation>測定: </translation>
    </message>
    <message>
        <source>Methods: </source>
        <translation>メソッド: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please select atleast one history file to delete</source>
        <translation>削除するファイルを選択してください</translation>
    </message>
    <message>
        <source>History File Version is Incompatible</source>
        <translation>履歴ファイルのバージョンに互換性がありません</translation>
    </message>
    <message>
        <source>Titrator is Not Connected</source>
        <translation>滴定装置が接続されていません</translation>
    </message>
    <message>
        <source>No new data available</source>
        <translation>新しいデータはありません</translation>
    </message>
    <message>
        <source>History file not usable</source>
        <translation>履歴ファイルが無効です</translation>
    </message>
    <message>
        <source>History file not saved</source>
        <translation>履歴ファイルの保存に失敗</translation>
    </message>
    <message>
        <source>Titrator: %1</source>
        <translation>滴定装置: %1</translation>
    </message>
    <message>
        <source>Importing the history file set...</source>
        <translation>履歴ファイルセットをインポート中...</translation>
    </message>
</context>
<context>
    <name>ScreenMenuBar</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmPopup</name>
    <message numerus="yes">
        <source>Are you sure you want to delete %n selected history file(s)?</source>
        <translation>
            <numerusform>選択した%n件を削除しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected history file(s)?</source>
        <translation>選択ファイルを削除しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>ReportPdfJSON</name>
    <message>
        <source>Titrator Name</source>
        <translation>滴定装置名</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>メソッド名</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>試料 ID</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定液名</translation>
    </message>
    <message>
        <source>Calibrate Log</source>
        <translation>校正ログ</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>校正日</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>校正時刻</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>スロープ</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>滴定液実濃度</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>標定日</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>標定時刻</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>力価比</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>滴定液濃度</translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>滴定液投入日</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>滴定液投入時刻</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>滴定手法</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>滴定タイプ</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>ブランク値</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>ブランク日付</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>ブランク時刻</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>試薬量</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>試薬体積</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>試薬濃度</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>試料量</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>滴定制御</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>制御設定</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>滴定液 ID</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>滴定液公称濃度</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>標定手法</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>標定終点数</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>標定終点 1</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>標定終点 4</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>Stdz ResultUnit</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>標定反応比</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>標準物質名</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>標準物質量</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>標準物質分子量</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>標準物質純度</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>標準物質濃度</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>滴定液分子量</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>滴定液プレドーズ</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>滴定液最大量</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>標定制御</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>サイクル番号</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>試薬量</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>試料濃度 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>試料濃度 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>試料濃度 3</translation>
    </message>
    <message>
        <source>EP Volume 1</source>
        <translation>終点量 1</translation>
    </message>
    <message>
        <source>EP Volume 2</source>
        <translation>終点量 2</translation>
    </message>
    <message>
        <source>EP Volume 3</source>
        <translation>終点量 3</translation>
    </message>
    <message>
        <source>EP Value 1</source>
        <translation>終点値 1</translation>
    </message>
    <message>
        <source>EP Value 2</source>
        <translation>終点値 2</translation>
    </message>
    <message>
        <source>EP Value 3</source>
        <translation>終点値 3</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>結果の概要</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>平均濃度 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>平均濃度 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>平均濃度 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>滴定液濃度</translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>終点量</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>終点値</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>平均濃度</translation>
    </message>
    <message>
        <source>Titrator Model</source>
        <translation>滴定装置モデル</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>ソフトウェア版</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>メソッド編集日時</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>電極タイプ</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>電極名</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分解能</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>緩衝液グループ</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE タイプ</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>有効桁数</translation>
    </message>
    <message>
        <source>Measure Units</source>
        <translation>測定単位</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>滴定液入力方式</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>標定終点 2</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>標定予備</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>撹拌</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>標定撹拌速度</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>滴定終点</translation>
    </message>
    <message>
        <source>Titration EP 1</source>
        <translation>滴定終点 1</translation>
    </message>
    <message>
        <source>Titration EP 2</source>
        <translation>滴定終点 2</translation>
    </message>
    <message>
        <source>Titrate Display</source>
        <translation>滴定表示</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>ブランク要否</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>滴定単位</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>反応比</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>試薬反応比</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>滴定液反応比</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>試薬分子量</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>試薬純度</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>試薬重量</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>試料分子量</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>試料密度</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>溶液総量</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>滴定プレドーズ</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>滴定最大量</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>滴定予備撹拌</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>滴定撹拌</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>自動印刷</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>装置名</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>校正ログ番号</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>校正日</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>平均スロープ</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>平均オフセット</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>滴定液実濃度</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>滴定液標定日</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>滴定液濃度</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>滴定液入力日</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>滴定手法</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>ブランク入力日時</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>試薬濃度</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>試料分子量</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>試料量の値</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>滴定プロセス制御</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>ユーザー定義プロセス制御</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>試料濃度</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>終点量</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>終点値</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>滴定所要時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>試料平均濃度</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>滴定液公称濃度</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>標定手法</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>標定終点数</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>標定結果単位</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>標定反応比</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>標準物質量の値</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>標準物質分子量</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>標準物質濃度</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>滴定液分子量</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>滴定液プレ</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>ドーズ量</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>標定</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>滴定液最大総量</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>標定プロセス制御</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>滴定液実濃度</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>標定所要時間</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>滴定液平均濃度</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>平均温度</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>平均スロープ</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>平均オフセット</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>試料量の値</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>標準物質量の値</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>所要時間 (分)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>滴定液濃度 2</translation>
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
        <translation>校正ログ</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>滴定制御</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>制御設定</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>標定終点 4</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>サイクル番号</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>試薬量</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>試料濃度 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>試料濃度 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>試料濃度 3</translation>
    </message>
    <message>
        <source>EP Volume 1</source>
        <translation>終点量 1</translation>
    </message>
    <message>
        <source>EP Volume 2</source>
        <translation>終点量 2</translation>
    </message>
    <message>
        <source>EP Volume 3</source>
        <translation>終点量 3</translation>
    </message>
    <message>
        <source>EP Value 1</source>
        <translation>終点値 1</translation>
    </message>
    <message>
        <source>EP Value 2</source>
        <translation>終点値 2</translation>
    </message>
    <message>
        <source>EP Value 3</source>
        <translation>終点値 3</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>結果の概要</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>平均濃度 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>平均濃度 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>平均濃度 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>滴定液濃度</translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>終点量</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>終点値</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>平均濃度</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>有効桁数</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>標定予備</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>撹拌</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>滴定終点</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>自動印刷</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>装置名</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>校正ログ番号</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>校正日</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>平均スロープ</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>平均オフセット</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>滴定液実濃度</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>滴定液標定日</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>滴定液濃度</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>滴定液入力日</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>ブランク入力日時</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>ユーザー定義プロセス制御</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>試料濃度</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>終点量</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>終点値</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>滴定所要時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>試料平均濃度</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>滴定液公称濃度</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>標定手法</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>標定終点数</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>標定結果単位</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>標定反応比</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>標準物質分子量</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>滴定液プレ</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>ドーズ量</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>標定</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>滴定液最大総量</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>標定プロセス制御</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>滴定液実濃度</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>標定所要時間</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>滴定液平均濃度</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>平均温度</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>平均スロープ</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>平均オフセット</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>試料量の値</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>標準物質量の値</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>所要時間 (分)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>滴定液濃度 2</translation>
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
        <translation>滴定装置モデル</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>ソフトウェア版</translation>
    </message>
    <message>
        <source>Titrator Name</source>
        <translation>滴定装置名</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>メソッド名</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>メソッド編集日時</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>電極タイプ</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>電極名</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分解能</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>緩衝液グループ</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE タイプ</translation>
    </message>
    <message>
        <source>Measure Units</source>
        <translation>測定単位</translation>
    </message>
    <message>
        <source>Calibrate Log #</source>
        <translation>校正ログ番号</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>校正日</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>校正時刻</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>スロープ</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定液名</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>滴定液 ID</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>滴定液入力方式</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>濃度値</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>滴定液公称濃度</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>滴定液実濃度</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>標定日</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>標定時刻</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>力価比</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>滴定液濃度</translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>滴定液投入日</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>滴定液投入時刻</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>標定手法</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>標定終点数</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>標定終点 1</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>標定終点 2</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>標定結果単位</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>標定反応比</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>標準物質名</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>標準物質量</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>標準物質量の値</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>標準物質分子量</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>標準物質純度</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>標準物質濃度</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>滴定液分子量</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>滴定液プレドーズ</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>滴定液最大量</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>標定制御</translation>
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
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Stdz Pre-stir</source>
        <translation>標定予備撹拌</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>標定撹拌速度</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>滴定手法</translation>
    </message>
    <message>
        <source>Titration EP#</source>
        <translation>滴定終点数</translation>
    </message>
    <message>
        <source>Titration EP 1</source>
        <translation>滴定終点 1</translation>
    </message>
    <message>
        <source>Titration EP 2</source>
        <translation>滴定終点 2</translation>
    </message>
    <message>
        <source>Titration EP 3</source>
        <translation>滴定終点 3</translation>
    </message>
    <message>
        <source>Titrate Display</source>
        <translation>滴定表示</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>滴定タイプ</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>ブランク要否</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>ブランク値</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>ブランク日付</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>ブランク時刻</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>滴定単位</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>反応比</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>試薬反応比</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>滴定液反応比</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>試薬量</translation>
    </message>
    <message>
        <source>Reagent Amount Value</source>
        <translation>試薬量の値</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>試薬分子量</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>試薬純度</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>試薬重量</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>試薬体積</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>試薬濃度</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>試料量</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>試料量の値</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>試料分子量</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>試料密度</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>溶液総量</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>滴定プレドーズ</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>滴定最大量</translation>
    </message>
    <message>
        <source>Process Control</source>
        <translation>プロセス制御</translation>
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
        <translation>滴定しきい値</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>滴定予備撹拌</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>定量増分</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>測定安定性</translation>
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
        <translation>精度レベル</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>滴定撹拌</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>試料 ID</translation>
    </message>
    <message>
        <source>IsType</source>
        <translation>ISE タイプ</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>有効桁数</translation>
    </message>
    <message>
        <source>Direct Measure Unit</source>
        <translation>直接測定単位</translation>
    </message>
    <message>
        <source>Electrode Created At</source>
        <translation>電極作成日時</translation>
    </message>
    <message>
        <source>Electrode Updated At</source>
        <translation>電極更新日時</translation>
    </message>
    <message>
        <source>Titrant Id</source>
        <translation>滴定液 ID</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>濃度入力方式</translation>
    </message>
    <message>
        <source>Conc. Input Mode Manual Entry</source>
        <translation>濃度手動入力値</translation>
    </message>
    <message>
        <source>Nomial Conc</source>
        <translation>公称濃度</translation>
    </message>
    <message>
        <source>Standard Technique</source>
        <translation>標定手法</translation>
    </message>
    <message>
        <source>No Of End Point</source>
        <translation>終点数</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>終点値</translation>
    </message>
    <message>
        <source>End Point Second Values</source>
        <translation>第2終点値</translation>
    </message>
    <message>
        <source>Result Unit</source>
        <translation>結果単位</translation>
    </message>
    <message>
        <source>Standard Reaction Ratio</source>
        <translation>標準物質反応比</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>ユーザー定義標準物質名</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>試料分子量</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <comment>standard</comment>
        <translation>標準物質分子量</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>標準物質濃度</translation>
    </message>
    <message>
        <source>Pre Dose Titrant Volume</source>
        <translation>プレドーズ量</translation>
    </message>
    <message>
        <source>Max Total Volume</source>
        <translation>最大総量</translation>
    </message>
    <message>
        <source>Standard Process Control</source>
        <translation>標定プロセス制御</translation>
    </message>
    <message>
        <source>Pre Stir Duration</source>
        <translation>予備撹拌時間</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>撹拌速度</translation>
    </message>
    <message>
        <source>Titrant Concentration Value</source>
        <translation>滴定液濃度値</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>滴定液分子量</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>滴定液反応比</translation>
    </message>
    <message>
        <source>Titrant Created At</source>
        <translation>滴定液作成日時</translation>
    </message>
    <message>
        <source>Titrant Updated At</source>
        <translation>滴定液更新日時</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>滴定手法</translation>
    </message>
    <message>
        <source>No. of EndPoints</source>
        <translation>終点数</translation>
    </message>
    <message>
        <source>End Point 1</source>
        <translation>終点 1</translation>
    </message>
    <message>
        <source>End Point 2</source>
        <translation>終点 2</translation>
    </message>
    <message>
        <source>End Point 3</source>
        <translation>終点 3</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>表示単位</translation>
    </message>
    <message>
        <source>Blank Required Value</source>
        <translation>ブランク値</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>結果単位</translation>
    </message>
    <message>
        <source>Result Units Value</source>
        <translation>結果単位の値</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>試薬分子量</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>試薬濃度</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>滴定液最大総量</translation>
    </message>
    <message>
        <source>Sample Id</source>
        <translation>試料 ID</translation>
    </message>
    <message>
        <source>Sample Id Value</source>
        <translation>試料 ID の値</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>試薬反応比</translation>
    </message>
    <message>
        <source>iseType</source>
        <translation>ISE タイプ</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>溶液総量</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>MKA プロセス制御</translation>
    </message>
    <message>
        <source>MKA Process Control Constant</source>
        <translation>MKA 定量増分</translation>
    </message>
    <message>
        <source>MKA Process Measurement</source>
        <translation>MKA 測定安定性</translation>
    </message>
    <message>
        <source>MKA Process Precision</source>
        <translation>MKA 精度</translation>
    </message>
    <message>
        <source>Titration Created At</source>
        <translation>滴定作成日時</translation>
    </message>
    <message>
        <source>Titration Updated At</source>
        <translation>滴定更新日時</translation>
    </message>
    <message>
        <source>Blank Concentration</source>
        <translation>ブランク濃度</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>滴定プロセス制御</translation>
    </message>
    <message>
        <source>deltaE</source>
        <translation>デルタ E</translation>
    </message>
    <message>
        <source>deltaVmin</source>
        <translation>デルタ V 最小</translation>
    </message>
    <message>
        <source>deltaVmax</source>
        <translation>デルタ V 最大</translation>
    </message>
    <message>
        <source>stablityCriteria</source>
        <translation>安定性基準</translation>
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
        <translation>しきい値</translation>
    </message>
</context>
<context>
    <name>DataLog</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>データログ</translation>
    </message>
    <message>
        <source>Data Count</source>
        <translation>件数</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Tabular Data</source>
        <translation>表データ</translation>
    </message>
    <message>
        <source>Setup Parameters</source>
        <translation>設定パラメータ</translation>
    </message>
    <message>
        <source>Titrant Parameters</source>
        <translation>滴定液パラメータ</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>滴定</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>標定</translation>
    </message>
    <message>
        <source>MKA</source>
        <translation>MKA</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>メソッド</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>メソッド名</translation>
    </message>
    <message>
        <source>Method Created Date</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Method Updated Date</source>
        <translation>更新日</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>電極</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>滴定液</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>データなし</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>実行日</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>平均に含む</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>初期値</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>試料濃度結果</translation>
    </message>
    <message>
        <source>EndPoint Vol</source>
        <translation>終点量</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>試料量</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>滴定タイプ</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>電極タイプ</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>電極名</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定液名</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>滴定液濃度</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>試料ID</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>ブランク濃度</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>校正ログ</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>校正日</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>スロープ</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Blank in Date</source>
        <translation>ブランク日付</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>終点値</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
</context>
<context>
    <name>NoLogsScreen</name>
    <message>
        <source>There are no logs to display</source>
        <translation>表示するログがありません</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>レポート：滴定結果</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>レポート：標定結果</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>分析結果：</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>結果の概要</translation>
    </message>
</context>
<context>
    <name>SetupParameters</name>
    <message>
        <source>Titrant Parameters</source>
        <translation>滴定液パラメータ</translation>
    </message>
    <message>
        <source>Titration Parameters</source>
        <translation>滴定パラメータ</translation>
    </message>
</context>
<context>
    <name>TitrationTabDataScreen</name>
    <message>
        <source>Vol</source>
        <translation>体積</translation>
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
        <translation>測定モード</translation>
    </message>
    <message>
        <source>Scaled Value</source>
        <translation>換算値</translation>
    </message>
    <message>
        <source>Millivolts</source>
        <translation>ミリボルト</translation>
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
        <translation>温度入力</translation>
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
        <translation>センサー名</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>試料 ID</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>撹拌速度</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分解能</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>緩衝液グループ</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE タイプ</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>有効桁数</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>直接測定単位</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>実行日</translation>
    </message>
</context>
<context>
    <name>MKALoglist</name>
    <message>
        <source>Run Date</source>
        <translation>実行日</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>平均に含む</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>試料濃度結果</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単&#x2060;位</translation>
    </message>
    <message>
        <source>Electrode Slope</source>
        <translation>電極スロープ</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>精度レベル</translation>
    </message>
    <message>
        <source>Spike Recovery</source>
        <translation>添加回収率</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>試料量</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>溶液総量</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>メソッド名</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>ISE タイプ</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>電極名</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定液名</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>滴定液濃度</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>試料 ID</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>ブランク濃度</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>Volume(mL)</source>
        <translation>体積（mL）</translation>
    </message>
    <message>
        <source>End Point Value(mV)</source>
        <translation>終点値（mV）</translation>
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
        <translation>濃度</translation>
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
        <translation>測定モード</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>センサー名</translation>
    </message>
    <message>
        <source>Slope / Redox Offset</source>
        <translation>スロープ / オフセット</translation>
    </message>
    <message>
        <source>ISE type</source>
        <translation>ISE タイプ</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>実行日</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>pH / Concentration</source>
        <translation>pH / 濃度</translation>
    </message>
    <message>
        <source>mV Reading</source>
        <translation>mV 読み値</translation>
    </message>
</context>
<context>
    <name>SearchFieldForStandardization</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Report: Method Results</source>
        <translation>レポート：メソッド結果</translation>
    </message>
</context>
<context>
    <name>StandardizationLogList</name>
    <message>
        <source>Run Date</source>
        <translation>実行日</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>平均に含む</translation>
    </message>
    <message>
        <source>Standard Conc. Result</source>
        <translation>滴定液濃度結果</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単&#x2060;位</translation>
    </message>
    <message>
        <source>Endpoint Vol</source>
        <translation>終点量</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>標準物質量</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>メソッド名</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>電極タイプ</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>電極名</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>滴定液名</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>標準物質名</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>RSD</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>校正ログ</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>校正日</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>スロープ</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Titrant Actual Conc.</source>
        <translation>滴定液実濃度</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>終点値</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
</context>
<context>
    <name>ExportDataLogPopUp</name>
    <message>
        <source>File Type</source>
        <translation>ファイル</translation>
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
        <translation>出力</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 日間</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 日間</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 日間</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>指定</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>簡易</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>There are no logs to export</source>
        <translation>出力するログがありません</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>終了日を選択してください</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>開始日には終了日以前の日付を
選択してください</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>表示中の2つのログの番号を
小さい方から入力してください</translation>
    </message>
</context>
<context>
    <name>ExportDropdowncomboButton</name>
    <message>
        <source>All Data</source>
        <translation>全データ</translation>
    </message>
    <message>
        <source>Number Range</source>
        <translation>番号範囲</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>日付範囲</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>出力中</translation>
    </message>
    <message>
        <source>Print in Progress</source>
        <translation>印刷中</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>出力失敗</translation>
    </message>
    <message>
        <source>Logs will be saved in Downloads folder</source>
        <translation>ログは Downloads フォルダーに保存されます</translation>
    </message>
    <message>
        <source>Print is in progress....</source>
        <translation>印刷中....</translation>
    </message>
    <message>
        <source>%1 of %2 reports were not written to the folder</source>
        <translation>%2 件中 %1 件のレポートをフォルダーに書き込めませんでした</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>No log lies in the chosen range</source>
        <translation>選択した範囲にログがありません</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>印刷失敗</translation>
    </message>
    <message>
        <source>Reports written: %1 of %2</source>
        <translation>書き込んだレポート：%2 件中 %1 件</translation>
    </message>
    <message>
        <source>Records that could not be read: %1</source>
        <translation>読み取れなかった記録：%1 件</translation>
    </message>
    <message>
        <source>This history file holds no reports of these logs</source>
        <translation>この履歴ファイルには
これらのログのレポートがありません</translation>
    </message>
    <message>
        <source>Export is completed</source>
        <translation>出力が完了しました</translation>
    </message>
    <message>
        <source>Print is completed</source>
        <translation>印刷が完了しました</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Export Date Range</source>
        <translation>出力日付範囲</translation>
    </message>
</context>
<context>
    <name>AboutScreen</name>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Please click below link for software updates.</source>
        <translation>ソフトウェアの更新は下のリンクをクリックしてください。</translation>
    </message>
</context>
<context>
    <name>IPAddressPopup</name>
    <message>
        <source>Enter IP address here</source>
        <translation>IPアドレスを入力してください</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IPアドレス:</translation>
    </message>
    <message>
        <source>No IP Address found. Please enter IP address.</source>
        <translation>IPアドレスがありません。入力してください。</translation>
    </message>
    <message>
        <source>Please enter IP address</source>
        <translation>IPアドレスを入力してください</translation>
    </message>
    <message>
        <source>Please enter IP Address</source>
        <translation>IPアドレスを入力してください</translation>
    </message>
    <message>
        <source>Please enter valid IP address</source>
        <translation>有効なIPアドレスを入力してください</translation>
    </message>
    <message>
        <source>IP address already exists. Please enter new IP address.</source>
        <translation>このIPアドレスは登録済みです。
別のIPアドレスを入力してください。</translation>
    </message>
</context>
</TS>
