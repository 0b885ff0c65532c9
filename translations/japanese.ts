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
        <translation>データログのエクスポート</translation>
    </message>
</context>
<context>
    <name>WarningPopupBackGround</name>
    <message>
        <source>Export Data Log</source>
        <translation>データログのエクスポート</translation>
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
        <translation>エクスポート完了</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>エクスポートが完了しました</translation>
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
</context>
<context>
    <name>main</name>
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
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Serial No: </source>
        <translation>シリアル番号: </translation>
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
    <message>
        <source>Historical File Sets</source>
        <translation>履歴ファイルセット</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>There are no logs to display. Please click Import Button to get logs</source>
        <translation>表示するログがありません。インポートボタンをクリックしてログを取得してください</translation>
    </message>
    <message>
        <source>History Imported on </source>
        <translation>履歴のインポート日時 </translation>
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
        <translation>削除する履歴ファイルを1つ以上選択してください</translation>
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
</context>
<context>
    <name>DeleteConfirmPopup</name>
    <message>
        <source>Are you sure you want to delete selected history file(s)?</source>
        <translation>選択した履歴ファイルを削除しますか？</translation>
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
</TS>
