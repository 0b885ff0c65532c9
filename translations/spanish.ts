<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Please select Language</source>
        <translation>Seleccione el idioma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>LanguageSettingScreen</name>
    <message>
        <source>Please select Language</source>
        <translation>Seleccione el idioma</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PopupBackground</name>
    <message>
        <source>Export Data Log</source>
        <translation>Exportar registro de datos</translation>
    </message>
</context>
<context>
    <name>WarningPopupBackGround</name>
    <message>
        <source>Export Data Log</source>
        <translation>Exportar registro de datos</translation>
    </message>
</context>
<context>
    <name>WarningPopup</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ExportCompletePopUp</name>
    <message>
        <source>Export Complete</source>
        <translation>Exportación completa</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>La exportación se ha completado</translation>
    </message>
    <message>
        <source>Print Complete</source>
        <translation>Impresión completa</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>La impresión se ha completado</translation>
    </message>
</context>
<context>
    <name>PrintPopUp</name>
    <message>
        <source>Log File is under Printing process.</source>
        <translation>El archivo de registro se está imprimiendo.</translation>
    </message>
    <message>
        <source>Please wait for 2 mins.</source>
        <translation>Espere 2 minutos.</translation>
    </message>
</context>
<context>
    <name>PrintLogScreen</name>
    <message>
        <source>Print Data Log</source>
        <translation>Imprimir registro de datos</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
</TS>
