<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Please select Language</source>
        <translation>Выберите язык</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>LanguageSettingScreen</name>
    <message>
        <source>Please select Language</source>
        <translation>Выберите язык</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PopupBackground</name>
    <message>
        <source>Export Data Log</source>
        <translation>Экспорт журнала данных</translation>
    </message>
</context>
<context>
    <name>WarningPopupBackGround</name>
    <message>
        <source>Export Data Log</source>
        <translation>Экспорт журнала данных</translation>
    </message>
</context>
<context>
    <name>WarningPopup</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>ExportCompletePopUp</name>
    <message>
        <source>Export Complete</source>
        <translation>Экспорт завершён</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>Экспорт выполнен</translation>
    </message>
    <message>
        <source>Print Complete</source>
        <translation>Печать завершена</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>Печать выполнена</translation>
    </message>
</context>
<context>
    <name>PrintPopUp</name>
    <message>
        <source>Log File is under Printing process.</source>
        <translation>Файл журнала печатается.</translation>
    </message>
    <message>
        <source>Please wait for 2 mins.</source>
        <translation>Подождите 2 минуты.</translation>
    </message>
</context>
<context>
    <name>PrintLogScreen</name>
    <message>
        <source>Print Data Log</source>
        <translation>Печать журнала данных</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Serial No: </source>
        <translation>Серийный №: </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Имя титратора: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Версия: </translation>
    </message>
    <message>
        <source>Connection Status: </source>
        <translation>Состояние подключения: </translation>
    </message>
    <message>
        <source>No titrator connected to the network</source>
        <translation>Нет титраторов, подключённых к сети</translation>
    </message>
</context>
<context>
    <name>MainLogsScreen</name>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Historical File Sets</source>
        <translation>Наборы файлов истории</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>There are no logs to display. Please click Import Button to get logs</source>
        <translation>Нет журналов для отображения. Нажмите кнопку «Импорт», чтобы получить журналы</translation>
    </message>
    <message>
        <source>History Imported on </source>
        <translation>История импортирована </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Имя титратора: </translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>Имя файла: </translation>
    </message>
    <message>
        <source>Titrations: </source>
        <translation>Титрования: </translation>
    </message>
    <message>
        <source>Standardizations: </source>
        <translation>Стандартизации: </translation>
    </message>
    <message>
        <source>Calibrations: </source>
        <translation>Калибровки: </translation>
    </message>
    <message>
        <source>Measurements: </source>
        <translation>Измерения: </translation>
    </message>
    <message>
        <source>Methods: </source>
        <translation>Методы: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please select atleast one history file to delete</source>
        <translation>Выберите хотя бы один файл истории для удаления</translation>
    </message>
    <message>
        <source>History File Version is Incompatible</source>
        <translation>Версия файла истории несовместима</translation>
    </message>
    <message>
        <source>Titrator is Not Connected</source>
        <translation>Титратор не подключён</translation>
    </message>
    <message>
        <source>No new data available</source>
        <translation>Новых данных нет</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmPopup</name>
    <message>
        <source>Are you sure you want to delete selected history file(s)?</source>
        <translation>Удалить выбранные файлы истории?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
</TS>
