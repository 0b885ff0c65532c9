<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Please select Language</source>
        <translation>Selecione o idioma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>LanguageSettingScreen</name>
    <message>
        <source>Please select Language</source>
        <translation>Selecione o idioma</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Exportar registro de dados</translation>
    </message>
</context>
<context>
    <name>WarningPopupBackGround</name>
    <message>
        <source>Export Data Log</source>
        <translation>Exportar registro de dados</translation>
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
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>Export Completed</source>
        <translation>A exportação foi concluída</translation>
    </message>
    <message>
        <source>Print Complete</source>
        <translation>Impressão concluída</translation>
    </message>
    <message>
        <source>Print Completed</source>
        <translation>A impressão foi concluída</translation>
    </message>
</context>
<context>
    <name>PrintPopUp</name>
    <message>
        <source>Log File is under Printing process.</source>
        <translation>O arquivo de registro está sendo impresso.</translation>
    </message>
    <message>
        <source>Please wait for 2 mins.</source>
        <translation>Aguarde 2 minutos.</translation>
    </message>
</context>
<context>
    <name>PrintLogScreen</name>
    <message>
        <source>Print Data Log</source>
        <translation>Imprimir registro de dados</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Serial No: </source>
        <translation>N.º de série: </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Nome do titulador: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versão: </translation>
    </message>
    <message>
        <source>Connection Status: </source>
        <translation>Estado da conexão: </translation>
    </message>
    <message>
        <source>No titrator connected to the network</source>
        <translation>Nenhum titulador conectado à rede</translation>
    </message>
</context>
<context>
    <name>MainLogsScreen</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Historical File Sets</source>
        <translation>Conjuntos de arquivos históricos</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>There are no logs to display. Please click Import Button to get logs</source>
        <translation>Não há registros para exibir. Clique no botão Importar para obter os registros</translation>
    </message>
    <message>
        <source>History Imported on </source>
        <translation>Histórico importado em </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Nome do titulador: </translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>Nome do arquivo: </translation>
    </message>
    <message>
        <source>Titrations: </source>
        <translation>Titulações: </translation>
    </message>
    <message>
        <source>Standardizations: </source>
        <translation>Padronizações: </translation>
    </message>
    <message>
        <source>Calibrations: </source>
        <translation>Calibrações: </translation>
    </message>
    <message>
        <source>Measurements: </source>
        <translation>Medições: </translation>
    </message>
    <message>
        <source>Methods: </source>
        <translation>Métodos: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please select atleast one history file to delete</source>
        <translation>Selecione pelo menos um arquivo histórico para excluir</translation>
    </message>
    <message>
        <source>History File Version is Incompatible</source>
        <translation>A versão do arquivo histórico é incompatível</translation>
    </message>
    <message>
        <source>Titrator is Not Connected</source>
        <translation>O titulador não está conectado</translation>
    </message>
    <message>
        <source>No new data available</source>
        <translation>Não há novos dados disponíveis</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmPopup</name>
    <message>
        <source>Are you sure you want to delete selected history file(s)?</source>
        <translation>Tem certeza de que deseja excluir o(s) arquivo(s) histórico(s) selecionado(s)?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
</TS>
