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
    <message>
        <source>Serial No: </source>
        <translation>N.º de serie: </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Nombre del titulador: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>Connection Status: </source>
        <translation>Estado de conexión: </translation>
    </message>
    <message>
        <source>No titrator connected to the network</source>
        <translation>Ningún titulador conectado a la red</translation>
    </message>
</context>
<context>
    <name>MainLogsScreen</name>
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
        <source>Historical File Sets</source>
        <translation>Conjuntos de archivos históricos</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>There are no logs to display. Please click Import Button to get logs</source>
        <translation>No hay registros para mostrar. Haga clic en el botón Importar para obtener registros</translation>
    </message>
    <message>
        <source>History Imported on </source>
        <translation>Historial importado el </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Nombre del titulador: </translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>Nombre de archivo: </translation>
    </message>
    <message>
        <source>Titrations: </source>
        <translation>Titulaciones: </translation>
    </message>
    <message>
        <source>Standardizations: </source>
        <translation>Estandarizaciones: </translation>
    </message>
    <message>
        <source>Calibrations: </source>
        <translation>Calibraciones: </translation>
    </message>
    <message>
        <source>Measurements: </source>
        <translation>Mediciones: </translation>
    </message>
    <message>
        <source>Methods: </source>
        <translation>Métodos: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Please select atleast one history file to delete</source>
        <translation>Seleccione al menos un archivo histórico para eliminar</translation>
    </message>
    <message>
        <source>History File Version is Incompatible</source>
        <translation>La versión del archivo histórico no es compatible</translation>
    </message>
    <message>
        <source>Titrator is Not Connected</source>
        <translation>El titulador no está conectado</translation>
    </message>
    <message>
        <source>No new data available</source>
        <translation>No hay datos nuevos disponibles</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmPopup</name>
    <message>
        <source>Are you sure you want to delete selected history file(s)?</source>
        <translation>¿Seguro que desea eliminar los archivos históricos seleccionados?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
</TS>
