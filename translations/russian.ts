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
</context>
</TS>
