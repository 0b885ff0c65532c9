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
        <translation>Exportación completada</translation>
    </message>
    <message>
        <source>Print Complete</source>
        <translation>Impresión completa</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>Impresión completada</translation>
    </message>
</context>
<context>
    <name>PrintPopUp</name>
    <message>
        <source>Log File is under Printing process.</source>
        <translation>Imprimiendo el registro.</translation>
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
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 días</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 días</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Breve</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Detallado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>Elija el último día</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>Elija un primer día
no posterior al último</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>Introduzca los números de dos registros
mostrados, el menor primero</translation>
    </message>
    <message>
        <source>There are no logs to print</source>
        <translation>No hay registros para imprimir</translation>
    </message>
</context>
<context>
    <name>ErrorMsgPopUP</name>
    <message>
        <source>Printer is not Connected</source>
        <translation>La impresora no está conectada</translation>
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
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Serial No: </source>
        <translation>N.º serie: </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Titulador: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>Connection Status: </source>
        <translation>Conexión: </translation>
    </message>
    <message>
        <source>No titrator connected to the network</source>
        <translation>Ningún titulador conectado a la red</translation>
    </message>
</context>
<context>
    <name>MainLogsScreen</name>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Historical File Sets</source>
        <translation>Archivos históricos</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>There are no logs to display. Please click Import Button to get logs</source>
        <translation>No hay registros. Pulse Importar para obtenerlos</translation>
    </message>
    <message>
        <source>History Imported on </source>
        <translation>Importado el </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Titulador: </translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>Nombre de archivo: </translation>
    </message>
    <message>
        <source>Titrations: </source>
        <translation>Valoraciones: </translation>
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
        <translation>Seleccione un archivo a eliminar</translation>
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
    <message>
        <source>History file not usable</source>
        <translation>Archivo histórico no válido</translation>
    </message>
    <message>
        <source>History file not saved</source>
        <translation>Archivo histórico no guardado</translation>
    </message>
    <message>
        <source>Titrator: %1</source>
        <translation>Titulador: %1</translation>
    </message>
    <message>
        <source>Importing the history file set...</source>
        <translation>Importando el archivo histórico...</translation>
    </message>
</context>
<context>
    <name>ScreenMenuBar</name>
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
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmPopup</name>
    <message numerus="yes">
        <source>Are you sure you want to delete %n selected history file(s)?</source>
        <translation>
            <numerusform>¿Eliminar %n archivo seleccionado?</numerusform>
            <numerusform>¿Eliminar los %n archivos seleccionados?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected history file(s)?</source>
        <translation>¿Eliminar los archivos seleccionados?</translation>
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
<context>
    <name>ReportPdfJSON</name>
    <message>
        <source>Titrator Name</source>
        <translation>Nombre del titulador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nombre del método</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Valorante</translation>
    </message>
    <message>
        <source>Calibrate Log</source>
        <translation>Registro calib.</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>Hora de calibración</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>Conc. real valorante</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>Fecha estandariz.</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>Hora estandariz.</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>Rel. título</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Conc. valorante</translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>Fecha ingreso valorante</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>Hora ingreso valorante</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>Técnica valoración</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Tipo de valoración</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>Valor del blanco</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>Fecha del blanco</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>Hora del blanco</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Cantidad de reactivo</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Volumen de reactivo</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>Conc. reactivo</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Cantidad de muestra</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>Control valoración</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>Ajuste de control</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID valorante</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>Conc. nom. valorante</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>Técn. estandariz.</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>Estand. ptos finales</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>Estand. PF 1</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>Estand. PF 4</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>Stdz ResultUnit</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>Estand. rel. reacción</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nombre del patrón</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Cantidad de patrón</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>PM patrón</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Pureza del patrón</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>Conc. patrón</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>PM valorante</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>Predosif. valorante</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>Vol. máx. valorante</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>Estand. control</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>Número de ciclo</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Excluido</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>Cantidad de reactivo</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>Conc. muestra 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>Conc. muestra 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>Conc. muestra 3</translation>
    </message>
    <message>
        <source>EP Volume 1</source>
        <translation>Volumen PF 1</translation>
    </message>
    <message>
        <source>EP Volume 2</source>
        <translation>Volumen PF 2</translation>
    </message>
    <message>
        <source>EP Volume 3</source>
        <translation>Volumen PF 3</translation>
    </message>
    <message>
        <source>EP Value 1</source>
        <translation>Valor PF 1</translation>
    </message>
    <message>
        <source>EP Value 2</source>
        <translation>Valor PF 2</translation>
    </message>
    <message>
        <source>EP Value 3</source>
        <translation>Valor PF 3</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Resumen de resultados</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>Conc. media 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>Conc. media 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>Conc. media 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>DER</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>Conc. valorante</translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>Volumen PF</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>Valor PF</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>Conc. media</translation>
    </message>
    <message>
        <source>Titrator Model</source>
        <translation>Modelo del titulador</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>Versión software</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>Método editado</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Tipo de electrodo</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nombre del electrodo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Grupo de tampones</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>Díg. signif.</translation>
    </message>
    <message>
        <source>Measure Units</source>
        <translation>Unidades de medida</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>Modo entrada valorante</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>Estand. PF 2</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>Estand. pre</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>agitación</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>Estand. vel. agitación</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>Valoración PF</translation>
    </message>
    <message>
        <source>Titration EP 1</source>
        <translation>Valoración PF 1</translation>
    </message>
    <message>
        <source>Titration EP 2</source>
        <translation>Valoración PF 2</translation>
    </message>
    <message>
        <source>Titrate Display</source>
        <translation>Pantalla valoración</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Blanco requerido</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>Unidades valoración</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Relación de reacción</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>Rel. reac. reactivo</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>Rel. reac. valorante</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>PM reactivo</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Pureza del reactivo</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Peso del reactivo</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>PM muestra</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Densidad de muestra</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>Vol. total sol.</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>Predosif. valoración</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>Vol. máx. valoración</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>Preagitación valoración</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>Agitación valoración</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Impresión autom.</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nombre del instrumento</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>Número de registro de calibración</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>Pendiente media</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>Desplazamiento medio</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>Concentración real del valorante</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>Fecha de estandarización del valorante</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentración del valorante</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>Fecha de entrada del valorante</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Técnica de valoración</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>Fecha y hora de entrada del blanco</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentración reactivo</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Peso molecular muestra</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>Valor cantidad muestra</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Control proc. valoración</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>Control de proceso definido por el usuario</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>Concentración de la muestra</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>Volumen del punto final</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>Valor del punto final</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>Duración de la valoración</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>Concentración media de la muestra</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>Concentración nominal del valorante</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>Técnica de estandarización</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>Número de puntos finales de estandarización</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>Unidades de resultado de estandarización</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Relación de reacción de estandarización</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>Valor cantidad patrón</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Peso molecular del patrón</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentración patrón</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Peso molecular valorante</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>Valorante pre</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>dosificación volumen</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Estandarización</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>Volumen total máx. del valorante</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>Control del proceso de estandarización</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>Concentración real del valorante</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>Duración de la estandarización</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>Concentración media del valorante</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>Temperatura media</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>Pendiente media</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>Desplaz. medio</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>Valor cant. muestra</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>Valor cant. patrón</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>Duración (min)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>Conc. valorante 2</translation>
    </message>
    <message>
        <source>RSD 1</source>
        <translation>DER 1</translation>
    </message>
    <message>
        <source>RSD 2</source>
        <translation>DER 2</translation>
    </message>
</context>
<context>
    <name>AllTitrationReportsValues</name>
    <message>
        <source>Calibrate Log</source>
        <translation>Registro calib.</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>Control valoración</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>Ajuste de control</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>Estand. PF 4</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>Número de ciclo</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Excluido</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>Cantidad de reactivo</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>Conc. muestra 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>Conc. muestra 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>Conc. muestra 3</translation>
    </message>
    <message>
        <source>EP Volume 1</source>
        <translation>Volumen PF 1</translation>
    </message>
    <message>
        <source>EP Volume 2</source>
        <translation>Volumen PF 2</translation>
    </message>
    <message>
        <source>EP Volume 3</source>
        <translation>Volumen PF 3</translation>
    </message>
    <message>
        <source>EP Value 1</source>
        <translation>Valor PF 1</translation>
    </message>
    <message>
        <source>EP Value 2</source>
        <translation>Valor PF 2</translation>
    </message>
    <message>
        <source>EP Value 3</source>
        <translation>Valor PF 3</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Resumen de resultados</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>Conc. media 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>Conc. media 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>Conc. media 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>DER</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>Conc. valorante</translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>Volumen PF</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>Valor PF</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>Conc. media</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>Díg. signif.</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>Estand. pre</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>agitación</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>Valoración PF</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Impresión autom.</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nombre del instrumento</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>Número de registro de calibración</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>Pendiente media</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>Desplazamiento medio</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>Concentración real del valorante</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>Fecha de estandarización del valorante</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentración del valorante</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>Fecha de entrada del valorante</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>Fecha y hora de entrada del blanco</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>Control de proceso definido por el usuario</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>Concentración de la muestra</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>Volumen del punto final</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>Valor del punto final</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>Duración de la valoración</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>Concentración media de la muestra</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>Concentración nominal del valorante</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>Técnica de estandarización</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>Número de puntos finales de estandarización</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>Unidades de resultado de estandarización</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Relación de reacción de estandarización</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Peso molecular del patrón</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>Valorante pre</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>dosificación volumen</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Estandarización</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>Volumen total máx. del valorante</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>Control del proceso de estandarización</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>Concentración real del valorante</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>Duración de la estandarización</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>Concentración media del valorante</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>Temperatura media</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>Pendiente media</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>Desplaz. medio</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>Valor cant. muestra</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>Valor cant. patrón</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>Duración (min)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>Conc. valorante 2</translation>
    </message>
    <message>
        <source>RSD 1</source>
        <translation>DER 1</translation>
    </message>
    <message>
        <source>RSD 2</source>
        <translation>DER 2</translation>
    </message>
    <message>
        <source>Titrator Model</source>
        <translation>Modelo del titulador</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>Versión software</translation>
    </message>
    <message>
        <source>Titrator Name</source>
        <translation>Nombre del titulador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nombre del método</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>Método editado</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Tipo de electrodo</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nombre del electrodo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Grupo de tampones</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Measure Units</source>
        <translation>Unidades de medida</translation>
    </message>
    <message>
        <source>Calibrate Log #</source>
        <translation>N.º registro calib.</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>Hora de calibración</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Valorante</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID valorante</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>Modo entrada valorante</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>Valor conc.</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>Conc. nom. valorante</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>Conc. real valorante</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>Fecha estandariz.</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>Hora estandariz.</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>Rel. título</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Conc. valorante</translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>Fecha ingreso valorante</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>Hora ingreso valorante</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>Técn. estandariz.</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>Estand. ptos finales</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>Estand. PF 1</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>Estand. PF 2</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>Estand. unidad res.</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>Estand. rel. reacción</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nombre del patrón</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Cantidad de patrón</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>Valor cantidad patrón</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>PM patrón</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Pureza del patrón</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>Conc. patrón</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>PM valorante</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>Predosif. valorante</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>Vol. máx. valorante</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>Estand. control</translation>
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
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Stdz Pre-stir</source>
        <translation>Estand. preagitación</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>Estand. vel. agitación</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>Técnica valoración</translation>
    </message>
    <message>
        <source>Titration EP#</source>
        <translation>Valoración n.º PF</translation>
    </message>
    <message>
        <source>Titration EP 1</source>
        <translation>Valoración PF 1</translation>
    </message>
    <message>
        <source>Titration EP 2</source>
        <translation>Valoración PF 2</translation>
    </message>
    <message>
        <source>Titration EP 3</source>
        <translation>Valoración PF 3</translation>
    </message>
    <message>
        <source>Titrate Display</source>
        <translation>Pantalla valoración</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Tipo de valoración</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Blanco requerido</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>Valor del blanco</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>Fecha del blanco</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>Hora del blanco</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>Unidades valoración</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Relación de reacción</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>Rel. reac. reactivo</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>Rel. reac. valorante</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Cantidad de reactivo</translation>
    </message>
    <message>
        <source>Reagent Amount Value</source>
        <translation>Valor cantidad reactivo</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>PM reactivo</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Pureza del reactivo</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Peso del reactivo</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Volumen de reactivo</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>Conc. reactivo</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Cantidad de muestra</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>Valor cantidad muestra</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>PM muestra</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Densidad de muestra</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>Vol. total sol.</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>Predosif. valoración</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>Vol. máx. valoración</translation>
    </message>
    <message>
        <source>Process Control</source>
        <translation>Control del proceso</translation>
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
        <translation>Umbral valoración</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>Preagitación valoración</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Incremento constante</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Estabilidad de medida</translation>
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
        <translation>Nivel de precisión</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>Agitación valoración</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>IsType</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Cifras significativas</translation>
    </message>
    <message>
        <source>Direct Measure Unit</source>
        <translation>Unidad medida directa</translation>
    </message>
    <message>
        <source>Electrode Created At</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Electrode Updated At</source>
        <translation>Modificación</translation>
    </message>
    <message>
        <source>Titrant Id</source>
        <translation>ID valorante</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>Entrada conc.</translation>
    </message>
    <message>
        <source>Conc. Input Mode Manual Entry</source>
        <translation>Conc. entrada manual</translation>
    </message>
    <message>
        <source>Nomial Conc</source>
        <translation>Conc. nom.</translation>
    </message>
    <message>
        <source>Standard Technique</source>
        <translation>Técn. estandariz.</translation>
    </message>
    <message>
        <source>No Of End Point</source>
        <translation>Puntos finales</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>Valor punto final</translation>
    </message>
    <message>
        <source>End Point Second Values</source>
        <translation>Valor 2.º punto final</translation>
    </message>
    <message>
        <source>Result Unit</source>
        <translation>Unidad de resultado</translation>
    </message>
    <message>
        <source>Standard Reaction Ratio</source>
        <translation>Relación reacción patrón</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>Nombre patrón personal.</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Peso molecular muestra</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <comment>standard</comment>
        <translation>Peso molecular patrón</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentración patrón</translation>
    </message>
    <message>
        <source>Pre Dose Titrant Volume</source>
        <translation>Volumen predosificación</translation>
    </message>
    <message>
        <source>Max Total Volume</source>
        <translation>Volumen total máx.</translation>
    </message>
    <message>
        <source>Standard Process Control</source>
        <translation>Control proceso estand.</translation>
    </message>
    <message>
        <source>Pre Stir Duration</source>
        <translation>Duración preagitación</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Velocidad de agitación</translation>
    </message>
    <message>
        <source>Titrant Concentration Value</source>
        <translation>Concentración valorante</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Peso molecular valorante</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Relación reacción valorante</translation>
    </message>
    <message>
        <source>Titrant Created At</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Titrant Updated At</source>
        <translation>Modificación</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Técnica de valoración</translation>
    </message>
    <message>
        <source>No. of EndPoints</source>
        <translation>Puntos finales</translation>
    </message>
    <message>
        <source>End Point 1</source>
        <translation>Punto final 1</translation>
    </message>
    <message>
        <source>End Point 2</source>
        <translation>Punto final 2</translation>
    </message>
    <message>
        <source>End Point 3</source>
        <translation>Punto final 3</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Unidad de pantalla</translation>
    </message>
    <message>
        <source>Blank Required Value</source>
        <translation>Valor del blanco</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unidades de resultado</translation>
    </message>
    <message>
        <source>Result Units Value</source>
        <translation>Valor unidad resultado</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Peso molecular reactivo</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentración reactivo</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Vol. total máx. valorante</translation>
    </message>
    <message>
        <source>Sample Id</source>
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>Sample Id Value</source>
        <translation>Valor ID de muestra</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Relación reacción reac.</translation>
    </message>
    <message>
        <source>iseType</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Volumen total solución</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>Control proceso MKA</translation>
    </message>
    <message>
        <source>MKA Process Control Constant</source>
        <translation>MKA incremento constante</translation>
    </message>
    <message>
        <source>MKA Process Measurement</source>
        <translation>MKA estabilidad medida</translation>
    </message>
    <message>
        <source>MKA Process Precision</source>
        <translation>MKA precisión</translation>
    </message>
    <message>
        <source>Titration Created At</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Titration Updated At</source>
        <translation>Modificación</translation>
    </message>
    <message>
        <source>Blank Concentration</source>
        <translation>Concentración blanco</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Control proc. valoración</translation>
    </message>
    <message>
        <source>deltaE</source>
        <translation>Delta E</translation>
    </message>
    <message>
        <source>deltaVmin</source>
        <translation>Delta V mín</translation>
    </message>
    <message>
        <source>deltaVmax</source>
        <translation>Delta V máx</translation>
    </message>
    <message>
        <source>stablityCriteria</source>
        <translation>Criterio estabilidad</translation>
    </message>
    <message>
        <source>tMin</source>
        <translation>t mín</translation>
    </message>
    <message>
        <source>tMax</source>
        <translation>t máx</translation>
    </message>
    <message>
        <source>threshold</source>
        <translation>Umbral</translation>
    </message>
</context>
<context>
    <name>DataLog</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Data Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Tabular Data</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Setup Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Titrant Parameters</source>
        <translation>Param. valorante</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Estandarización</translation>
    </message>
    <message>
        <source>MKA</source>
        <translation>MKA</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Métodos</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Method Created Date</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Method Updated Date</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Electrodo</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Valorante</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>En media</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>Conc. muestra</translation>
    </message>
    <message>
        <source>EndPoint Vol</source>
        <translation>Vol. PF</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Tipo electrodo</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nombre electrodo</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Valorante</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Conc. valor.</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>DER</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID muestra</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>Conc. blanco</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Reg. calib.</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Fecha calib.</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Desplaz.</translation>
    </message>
    <message>
        <source>Blank in Date</source>
        <translation>Fecha blanco</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>Valores PF</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
</context>
<context>
    <name>NoLogsScreen</name>
    <message>
        <source>There are no logs to display</source>
        <translation>No hay registros</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>Informe: resultados de la valoración</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>Informe: resultados de la estandarización</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>Resultados del análisis:</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Resumen de resultados</translation>
    </message>
</context>
<context>
    <name>SetupParameters</name>
    <message>
        <source>Titrant Parameters</source>
        <translation>Param. valorante</translation>
    </message>
    <message>
        <source>Titration Parameters</source>
        <translation>Param. valoración</translation>
    </message>
</context>
<context>
    <name>TitrationTabDataScreen</name>
    <message>
        <source>Vol</source>
        <translation>Vol</translation>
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
        <translation>Modo lectura</translation>
    </message>
    <message>
        <source>Scaled Value</source>
        <translation>Valor escal.</translation>
    </message>
    <message>
        <source>Millivolts</source>
        <translation>Milivoltios</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Temp. Input</source>
        <translation>Entr. temp.</translation>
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
        <translation>Nombre sensor</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID muestra</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Vel. agit.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Gr. tampones</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Cifras significativas</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Unid. medida directa</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>MKALoglist</name>
    <message>
        <source>Run Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>En media</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>Conc. muestra</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Electrode Slope</source>
        <translation>Pendiente electrodo</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Spike Recovery</source>
        <translation>Recuperación</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>DER</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Cant. muestra</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Volumen total solución</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nombre método</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nombre electrodo</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nombre valorante</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Conc. valorante</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>Conc. blanco</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Volume(mL)</source>
        <translation>Volumen(mL)</translation>
    </message>
    <message>
        <source>End Point Value(mV)</source>
        <translation>Punto final(mV)</translation>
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
        <translation>Vol.</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>Conc.</translation>
    </message>
    <message>
        <source>E(mV)</source>
        <translation>E(mV)</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
</context>
<context>
    <name>CalibrationLogList</name>
    <message>
        <source>Read Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>Nombre sensor</translation>
    </message>
    <message>
        <source>Slope / Redox Offset</source>
        <translation>Pendiente / Desplaz.</translation>
    </message>
    <message>
        <source>ISE type</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>pH / Concentration</source>
        <translation>pH / Concentr.</translation>
    </message>
    <message>
        <source>mV Reading</source>
        <translation>Lectura mV</translation>
    </message>
</context>
<context>
    <name>SearchFieldForStandardization</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Report: Method Results</source>
        <translation>Informe: resultados del método</translation>
    </message>
</context>
<context>
    <name>StandardizationLogList</name>
    <message>
        <source>Run Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>En media</translation>
    </message>
    <message>
        <source>Standard Conc. Result</source>
        <translation>Conc. valorante</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Endpoint Vol</source>
        <translation>Vol. p. final</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Cantidad de patrón</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nombre del método</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Tipo electrodo</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nombre electrodo</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Valorante</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nombre del patrón</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>DER</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Reg. calib.</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Fecha calib.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Desplaz.</translation>
    </message>
    <message>
        <source>Titrant Actual Conc.</source>
        <translation>Conc. real valorante</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>Valor del punto final</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
</context>
<context>
    <name>ExportDataLogPopUp</name>
    <message>
        <source>File Type</source>
        <translation>Archivo</translation>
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
        <translation>Exportar</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 días</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 días</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Breve</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Detallado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>There are no logs to export</source>
        <translation>No hay registros para exportar</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>Elija el último día</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>Elija un primer día
no posterior al último</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>Introduzca los números de dos registros
mostrados, el menor primero</translation>
    </message>
</context>
<context>
    <name>ExportDropdowncomboButton</name>
    <message>
        <source>All Data</source>
        <translation>Todos los datos</translation>
    </message>
    <message>
        <source>Number Range</source>
        <translation>Por número</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Por fecha</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>Exportación en curso</translation>
    </message>
    <message>
        <source>Print in Progress</source>
        <translation>Impresión en curso</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>Logs will be saved in Downloads folder</source>
        <translation>Los registros se guardarán en la carpeta Downloads</translation>
    </message>
    <message>
        <source>Print is in progress....</source>
        <translation>Impresión en curso....</translation>
    </message>
    <message>
        <source>%1 of %2 reports were not written to the folder</source>
        <translation>%1 de %2 informes no escritos en la carpeta</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>No log lies in the chosen range</source>
        <translation>Ningún registro en el rango elegido</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Error de impresión</translation>
    </message>
    <message>
        <source>Reports written: %1 of %2</source>
        <translation>Informes escritos: %1 de %2</translation>
    </message>
    <message>
        <source>Records that could not be read: %1</source>
        <translation>Registros ilegibles: %1</translation>
    </message>
    <message>
        <source>This history file holds no reports of these logs</source>
        <translation>Este archivo de historial no contiene
informes de estos registros</translation>
    </message>
    <message>
        <source>Export is completed</source>
        <translation>La exportación se ha completado</translation>
    </message>
    <message>
        <source>Print is completed</source>
        <translation>La impresión se ha completado</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Export Date Range</source>
        <translation>Rango de fechas a exportar</translation>
    </message>
</context>
<context>
    <name>AboutScreen</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Please click below link for software updates.</source>
        <translation>Pulse el enlace de abajo para actualizar el software.</translation>
    </message>
</context>
<context>
    <name>IPAddressPopup</name>
    <message>
        <source>Enter IP address here</source>
        <translation>Introduzca aquí la dirección IP</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>No IP Address found. Please enter IP address.</source>
        <translation>No hay direcciones IP. Introduzca una dirección IP.</translation>
    </message>
    <message>
        <source>Please enter IP address</source>
        <translation>Introduzca una dirección IP</translation>
    </message>
    <message>
        <source>Please enter IP Address</source>
        <translation>Introduzca una dirección IP</translation>
    </message>
    <message>
        <source>Please enter valid IP address</source>
        <translation>Introduzca una dirección IP válida</translation>
    </message>
    <message>
        <source>IP address already exists. Please enter new IP address.</source>
        <translation>La dirección IP ya existe. Introduzca una dirección IP nueva.</translation>
    </message>
</context>
</TS>
