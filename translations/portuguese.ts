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
        <translation>Imprimindo o registro.</translation>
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
        <translation>10 dias</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 dias</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Datas</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Resumido</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Detalhado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>Escolha o último dia</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>Escolha um primeiro dia
não posterior ao último</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>Digite os números de dois registros
exibidos, o menor primeiro</translation>
    </message>
    <message>
        <source>There are no logs to print</source>
        <translation>Não há registros para imprimir</translation>
    </message>
</context>
<context>
    <name>ErrorMsgPopUP</name>
    <message>
        <source>Printer is not Connected</source>
        <translation>Impressora não conectada</translation>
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
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Serial No: </source>
        <translation>N.º série: </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Titulador: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versão: </translation>
    </message>
    <message>
        <source>Connection Status: </source>
        <translation>Conexão: </translation>
    </message>
    <message>
        <source>No titrator connected to the network</source>
        <translation>Nenhum titulador conectado à rede</translation>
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
        <translation>Arquivos históricos</translation>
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
        <translation>Não há registros. Clique em Importar para obtê-los</translation>
    </message>
    <message>
        <source>History Imported on </source>
        <translation>Importado em </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Titulador: </translation>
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
        <translation>Selecione um arquivo para excluir</translation>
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
    <message>
        <source>History file not usable</source>
        <translation>Arquivo histórico inválido</translation>
    </message>
    <message>
        <source>History file not saved</source>
        <translation>Arquivo histórico não salvo</translation>
    </message>
    <message>
        <source>Titrator: %1</source>
        <translation>Titulador: %1</translation>
    </message>
    <message>
        <source>Importing the history file set...</source>
        <translation>Importando o arquivo histórico...</translation>
    </message>
</context>
<context>
    <name>ScreenMenuBar</name>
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
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmPopup</name>
    <message numerus="yes">
        <source>Are you sure you want to delete %n selected history file(s)?</source>
        <translation>
            <numerusform>Excluir %n arquivo selecionado?</numerusform>
            <numerusform>Excluir os %n arquivos selecionados?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected history file(s)?</source>
        <translation>Excluir os arquivos selecionados?</translation>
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
<context>
    <name>ReportPdfJSON</name>
    <message>
        <source>Titrator Name</source>
        <translation>Nome do titulador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nome do método</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID da amostra</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titulante</translation>
    </message>
    <message>
        <source>Calibrate Log</source>
        <translation>Registro calib.</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>Data da calibração</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>Hora da calibração</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Inclinação</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>Conc. real titulante</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>Data padronização</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>Hora padronização</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>Raz. título</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Conc. titulante</translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>Data entrada titulante</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>Hora entrada titulante</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>Técnica titulação</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Tipo de titulação</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>Valor do branco</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>Data do branco</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>Hora do branco</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Quantidade reagente</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Volume do reagente</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>Conc. reagente</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Quantidade de amostra</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>Controle titulação</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>Config. controle</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID titulante</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>Conc. nom. titulante</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>Técn. padroniz.</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>Padron. pts finais</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>Padron. PF 1</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>Padron. PF 4</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>Stdz ResultUnit</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>Padron. razão reação</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nome do padrão</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Quantidade de padrão</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>MM padrão</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Pureza do padrão</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>Conc. padrão</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>MM titulante</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>Pré-dose titulante</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>Vol. máx. titulante</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>Padron. controle</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>Número do ciclo</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Excluído</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>Quantidade reagente</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>Conc. amostra 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>Conc. amostra 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>Conc. amostra 3</translation>
    </message>
    <message>
        <source>EP Volume 1</source>
        <translation>Volume PF 1</translation>
    </message>
    <message>
        <source>EP Volume 2</source>
        <translation>Volume PF 2</translation>
    </message>
    <message>
        <source>EP Volume 3</source>
        <translation>Volume PF 3</translation>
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
        <translation>Duração</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Resumo dos resultados</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>Conc. média 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>Conc. média 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>Conc. média 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>DPR</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>Conc. titulante</translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>Volume PF</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>Valor PF</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>Conc. média</translation>
    </message>
    <message>
        <source>Titrator Model</source>
        <translation>Modelo do titulador</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>Versão software</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>Método editado</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Tipo de eletrodo</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nome do eletrodo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Grupo de tampões</translation>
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
        <translation>Modo entrada titulante</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>Padron. PF 2</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>Padron. pré</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>agitação</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>Padron. vel. agitação</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>Titulação PF</translation>
    </message>
    <message>
        <source>Titration EP 1</source>
        <translation>Titulação PF 1</translation>
    </message>
    <message>
        <source>Titration EP 2</source>
        <translation>Titulação PF 2</translation>
    </message>
    <message>
        <source>Titrate Display</source>
        <translation>Exibição titulação</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Branco necessário</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>Unidades titulação</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Razão de reação</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>Razão reação reag.</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>Razão reação titulante</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>MM reagente</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Pureza do reagente</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Massa do reagente</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>MM amostra</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Densidade da amostra</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>Vol. total sol.</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>Pré-dose titulação</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>Vol. máx. titulação</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>Pré-agitação titulação</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>Agitação titulação</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Impressão autom.</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nome do instrumento</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>Número do registro de calibração</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Data da calibração</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>Inclinação média</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>Deslocamento médio</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>Concentração real do titulante</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>Data de padronização do titulante</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentração do titulante</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>Data de entrada do titulante</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Técnica de titulação</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>Data e hora de entrada do branco</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentração reagente</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Massa molar amostra</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>Valor quantid. amostra</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Controle proc. titulação</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>Controle de processo definido pelo usuário</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>Concentração da amostra</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>Volume do ponto final</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>Valor do ponto final</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>Duração da titulação</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>Concentração média da amostra</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>Concentração nominal do titulante</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>Técnica de padronização</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>Número de pontos finais da padronização</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>Unidades de resultado da padronização</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Razão de reação da padronização</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>Valor quantid. padrão</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Massa molar do padrão</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentração padrão</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Massa molar titulante</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>Titulante pré</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>dose volume</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Padronização</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>Volume total máx. do titulante</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>Controle do processo de padronização</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>Concentração real do titulante</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>Duração da padronização</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>Concentração média do titulante</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>Temperatura média</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>Inclinação méd.</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>Desloc. médio</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>Valor qtd. amostra</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>Valor qtd. padrão</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>Duração (min)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>Conc. titulante 2</translation>
    </message>
    <message>
        <source>RSD 1</source>
        <translation>DPR 1</translation>
    </message>
    <message>
        <source>RSD 2</source>
        <translation>DPR 2</translation>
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
        <translation>Controle titulação</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>Config. controle</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>Padron. PF 4</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>Número do ciclo</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Excluído</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>Quantidade reagente</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>Conc. amostra 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>Conc. amostra 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>Conc. amostra 3</translation>
    </message>
    <message>
        <source>EP Volume 1</source>
        <translation>Volume PF 1</translation>
    </message>
    <message>
        <source>EP Volume 2</source>
        <translation>Volume PF 2</translation>
    </message>
    <message>
        <source>EP Volume 3</source>
        <translation>Volume PF 3</translation>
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
        <translation>Duração</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Resumo dos resultados</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>Conc. média 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>Conc. média 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>Conc. média 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>DPR</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>Conc. titulante</translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>Volume PF</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>Valor PF</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>Conc. média</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>Díg. signif.</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>Padron. pré</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>agitação</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>Titulação PF</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Impressão autom.</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Nome do instrumento</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>Número do registro de calibração</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Data da calibração</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>Inclinação média</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>Deslocamento médio</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>Concentração real do titulante</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>Data de padronização do titulante</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Concentração do titulante</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>Data de entrada do titulante</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>Data e hora de entrada do branco</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>Controle de processo definido pelo usuário</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>Concentração da amostra</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>Volume do ponto final</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>Valor do ponto final</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>Duração da titulação</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>Concentração média da amostra</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>Concentração nominal do titulante</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>Técnica de padronização</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>Número de pontos finais da padronização</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>Unidades de resultado da padronização</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Razão de reação da padronização</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Massa molar do padrão</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>Titulante pré</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>dose volume</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Padronização</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>Volume total máx. do titulante</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>Controle do processo de padronização</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>Concentração real do titulante</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>Duração da padronização</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>Concentração média do titulante</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>Temperatura média</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>Inclinação méd.</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>Desloc. médio</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>Valor qtd. amostra</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>Valor qtd. padrão</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>Duração (min)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>Conc. titulante 2</translation>
    </message>
    <message>
        <source>RSD 1</source>
        <translation>DPR 1</translation>
    </message>
    <message>
        <source>RSD 2</source>
        <translation>DPR 2</translation>
    </message>
    <message>
        <source>Titrator Model</source>
        <translation>Modelo do titulador</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>Versão software</translation>
    </message>
    <message>
        <source>Titrator Name</source>
        <translation>Nome do titulador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nome do método</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>Método editado</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Tipo de eletrodo</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nome do eletrodo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Grupo de tampões</translation>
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
        <translation>Data da calibração</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>Hora da calibração</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Inclinação</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titulante</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID titulante</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>Modo entrada titulante</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>Valor conc.</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>Conc. nom. titulante</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>Conc. real titulante</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>Data padronização</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>Hora padronização</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>Raz. título</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Conc. titulante</translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>Data entrada titulante</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>Hora entrada titulante</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>Técn. padroniz.</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>Padron. pts finais</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>Padron. PF 1</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>Padron. PF 2</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>Padron. unid. result.</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>Padron. razão reação</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nome do padrão</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Quantidade de padrão</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>Valor quantid. padrão</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>MM padrão</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Pureza do padrão</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>Conc. padrão</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>MM titulante</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>Pré-dose titulante</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>Vol. máx. titulante</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>Padron. controle</translation>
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
        <translation>Limiar</translation>
    </message>
    <message>
        <source>Stdz Pre-stir</source>
        <translation>Padron. pré-agitação</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>Padron. vel. agitação</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>Técnica titulação</translation>
    </message>
    <message>
        <source>Titration EP#</source>
        <translation>Titulação n.º PF</translation>
    </message>
    <message>
        <source>Titration EP 1</source>
        <translation>Titulação PF 1</translation>
    </message>
    <message>
        <source>Titration EP 2</source>
        <translation>Titulação PF 2</translation>
    </message>
    <message>
        <source>Titration EP 3</source>
        <translation>Titulação PF 3</translation>
    </message>
    <message>
        <source>Titrate Display</source>
        <translation>Exibição titulação</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Tipo de titulação</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Branco necessário</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>Valor do branco</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>Data do branco</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>Hora do branco</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>Unidades titulação</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Razão de reação</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>Razão reação reag.</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>Razão reação titulante</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Quantidade reagente</translation>
    </message>
    <message>
        <source>Reagent Amount Value</source>
        <translation>Valor quantid. reagente</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>MM reagente</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Pureza do reagente</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Massa do reagente</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Volume do reagente</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>Conc. reagente</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Quantidade de amostra</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>Valor quantid. amostra</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>MM amostra</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Densidade da amostra</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>Vol. total sol.</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>Pré-dose titulação</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>Vol. máx. titulação</translation>
    </message>
    <message>
        <source>Process Control</source>
        <translation>Controle do processo</translation>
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
        <translation>Limiar titulação</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>Pré-agitação titulação</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Incremento constante</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Estabilidade medição</translation>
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
        <translation>Nível de precisão</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>Agitação titulação</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID da amostra</translation>
    </message>
    <message>
        <source>IsType</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Algarismos signif.</translation>
    </message>
    <message>
        <source>Direct Measure Unit</source>
        <translation>Unidade medição direta</translation>
    </message>
    <message>
        <source>Electrode Created At</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Electrode Updated At</source>
        <translation>Data de alteração</translation>
    </message>
    <message>
        <source>Titrant Id</source>
        <translation>ID titulante</translation>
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
        <translation>Técn. padroniz.</translation>
    </message>
    <message>
        <source>No Of End Point</source>
        <translation>Pontos finais</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>Valor ponto final</translation>
    </message>
    <message>
        <source>End Point Second Values</source>
        <translation>Valor 2.º ponto final</translation>
    </message>
    <message>
        <source>Result Unit</source>
        <translation>Unidade de resultado</translation>
    </message>
    <message>
        <source>Standard Reaction Ratio</source>
        <translation>Razão reação padrão</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>Nome padrão personaliz.</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Massa molar amostra</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <comment>standard</comment>
        <translation>Massa molar padrão</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Concentração padrão</translation>
    </message>
    <message>
        <source>Pre Dose Titrant Volume</source>
        <translation>Volume de pré-dose</translation>
    </message>
    <message>
        <source>Max Total Volume</source>
        <translation>Volume total máx.</translation>
    </message>
    <message>
        <source>Standard Process Control</source>
        <translation>Controle proc. padroniz.</translation>
    </message>
    <message>
        <source>Pre Stir Duration</source>
        <translation>Duração pré-agitação</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Velocidade de agitação</translation>
    </message>
    <message>
        <source>Titrant Concentration Value</source>
        <translation>Concentração titulante</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Massa molar titulante</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Razão reação titulante</translation>
    </message>
    <message>
        <source>Titrant Created At</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Titrant Updated At</source>
        <translation>Data de alteração</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Técnica de titulação</translation>
    </message>
    <message>
        <source>No. of EndPoints</source>
        <translation>Pontos finais</translation>
    </message>
    <message>
        <source>End Point 1</source>
        <translation>Ponto final 1</translation>
    </message>
    <message>
        <source>End Point 2</source>
        <translation>Ponto final 2</translation>
    </message>
    <message>
        <source>End Point 3</source>
        <translation>Ponto final 3</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Unidade de exibição</translation>
    </message>
    <message>
        <source>Blank Required Value</source>
        <translation>Valor do branco</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Unidades de resultado</translation>
    </message>
    <message>
        <source>Result Units Value</source>
        <translation>Valor unidade result.</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Massa molar reagente</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Concentração reagente</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Vol. total máx. titulante</translation>
    </message>
    <message>
        <source>Sample Id</source>
        <translation>ID da amostra</translation>
    </message>
    <message>
        <source>Sample Id Value</source>
        <translation>Valor ID da amostra</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Razão reação reagente</translation>
    </message>
    <message>
        <source>iseType</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Volume total solução</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>Controle processo MKA</translation>
    </message>
    <message>
        <source>MKA Process Control Constant</source>
        <translation>MKA incremento constante</translation>
    </message>
    <message>
        <source>MKA Process Measurement</source>
        <translation>MKA estabilidade medição</translation>
    </message>
    <message>
        <source>MKA Process Precision</source>
        <translation>MKA precisão</translation>
    </message>
    <message>
        <source>Titration Created At</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Titration Updated At</source>
        <translation>Data de alteração</translation>
    </message>
    <message>
        <source>Blank Concentration</source>
        <translation>Concentração branco</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Controle proc. titulação</translation>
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
        <translation>Critério estabilidade</translation>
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
        <translation>Limiar</translation>
    </message>
</context>
<context>
    <name>DataLog</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Data Count</source>
        <translation>Contagem</translation>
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
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Setup Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Titrant Parameters</source>
        <translation>Param. titulante</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Titulação</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Padronização</translation>
    </message>
    <message>
        <source>MKA</source>
        <translation>MKA</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medição</translation>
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
        <translation>Criado</translation>
    </message>
    <message>
        <source>Method Updated Date</source>
        <translation>Alterado</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Eletrodo</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Titulante</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>Sem dados</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Na média</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>Conc. amostra</translation>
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
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Tipo eletrodo</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nome eletrodo</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titulante</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Conc. titul.</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>DPR</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID amostra</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>Conc. branco</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Reg. calib.</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Data calib.</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Inclinação</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Blank in Date</source>
        <translation>Data branco</translation>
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
        <translation>Duração</translation>
    </message>
</context>
<context>
    <name>NoLogsScreen</name>
    <message>
        <source>There are no logs to display</source>
        <translation>Não há registros</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>Relatório: resultados da titulação</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>Relatório: resultados da padronização</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>Resultados da análise:</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Resumo dos resultados</translation>
    </message>
</context>
<context>
    <name>SetupParameters</name>
    <message>
        <source>Titrant Parameters</source>
        <translation>Param. titulante</translation>
    </message>
    <message>
        <source>Titration Parameters</source>
        <translation>Param. titulação</translation>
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
        <translation>Modo leitura</translation>
    </message>
    <message>
        <source>Scaled Value</source>
        <translation>Valor escal.</translation>
    </message>
    <message>
        <source>Millivolts</source>
        <translation>Milivolts</translation>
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
        <translation>Nome sensor</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID amostra</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Vel. agit.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Gr. tampões</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Algarismos significativos</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Unid. medida direta</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>MKALoglist</name>
    <message>
        <source>Run Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Na média</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>Conc. amostra</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unid.</translation>
    </message>
    <message>
        <source>Electrode Slope</source>
        <translation>Inclinação eletrodo</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Spike Recovery</source>
        <translation>Recuperação</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>DPR</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Qtd. amostra</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Volume total solução</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nome método</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nome eletrodo</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Nome titulante</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Conc. titulante</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID da amostra</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>Conc. branco</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Volume(mL)</source>
        <translation>Volume(mL)</translation>
    </message>
    <message>
        <source>End Point Value(mV)</source>
        <translation>Ponto final(mV)</translation>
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
        <translation>Precisão</translation>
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
        <translation>Nome sensor</translation>
    </message>
    <message>
        <source>Slope / Redox Offset</source>
        <translation>Inclin. / Desloc.</translation>
    </message>
    <message>
        <source>ISE type</source>
        <translation>Tipo ISE</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Data</translation>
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
        <translation>pH / Concentração</translation>
    </message>
    <message>
        <source>mV Reading</source>
        <translation>Leitura mV</translation>
    </message>
</context>
<context>
    <name>SearchFieldForStandardization</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Report: Method Results</source>
        <translation>Relatório: resultados do método</translation>
    </message>
</context>
<context>
    <name>StandardizationLogList</name>
    <message>
        <source>Run Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>Na média</translation>
    </message>
    <message>
        <source>Standard Conc. Result</source>
        <translation>Conc. titulante</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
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
        <translation>Quantidade de padrão</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Nome do método</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Tipo de eletrodo</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Nome do eletrodo</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Titulante</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Nome do padrão</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>DPR</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Reg. calib.</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Data calib.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Inclinação</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Titrant Actual Conc.</source>
        <translation>Conc. real titulante</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>Valor do ponto final</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
</context>
<context>
    <name>ExportDataLogPopUp</name>
    <message>
        <source>File Type</source>
        <translation>Arquivo</translation>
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
        <translation>10 dias</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 dias</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Datas</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Resumido</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Detalhado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>There are no logs to export</source>
        <translation>Não há registros para exportar</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>Escolha o último dia</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>Escolha um primeiro dia
não posterior ao último</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>Digite os números de dois registros
exibidos, o menor primeiro</translation>
    </message>
</context>
<context>
    <name>ExportDropdowncomboButton</name>
    <message>
        <source>All Data</source>
        <translation>Todos os dados</translation>
    </message>
    <message>
        <source>Number Range</source>
        <translation>Faixa de números</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Faixa de datas</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>Exportação em andamento</translation>
    </message>
    <message>
        <source>Print in Progress</source>
        <translation>Impressão em andamento</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>Logs will be saved in Downloads folder</source>
        <translation>Os registros serão salvos na pasta Downloads</translation>
    </message>
    <message>
        <source>Print is in progress....</source>
        <translation>Impressão em andamento....</translation>
    </message>
    <message>
        <source>%1 of %2 reports were not written to the folder</source>
        <translation>%1 de %2 relatórios não gravados na pasta</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>No log lies in the chosen range</source>
        <translation>Nenhum registro no intervalo escolhido</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Falha na impressão</translation>
    </message>
    <message>
        <source>Reports written: %1 of %2</source>
        <translation>Relatórios gravados: %1 de %2</translation>
    </message>
    <message>
        <source>Records that could not be read: %1</source>
        <translation>Registros ilegíveis: %1</translation>
    </message>
    <message>
        <source>This history file holds no reports of these logs</source>
        <translation>Este arquivo de histórico não contém
relatórios destes registros</translation>
    </message>
    <message>
        <source>Export is completed</source>
        <translation>A exportação foi concluída</translation>
    </message>
    <message>
        <source>Print is completed</source>
        <translation>A impressão foi concluída</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Export Date Range</source>
        <translation>Faixa de datas a exportar</translation>
    </message>
</context>
<context>
    <name>AboutScreen</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Please click below link for software updates.</source>
        <translation>Clique no link abaixo para atualizar o software.</translation>
    </message>
</context>
<context>
    <name>IPAddressPopup</name>
    <message>
        <source>Enter IP address here</source>
        <translation>Digite aqui o endereço IP</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Endereço IP:</translation>
    </message>
    <message>
        <source>No IP Address found. Please enter IP address.</source>
        <translation>Nenhum endereço IP. Digite um endereço IP.</translation>
    </message>
    <message>
        <source>Please enter IP address</source>
        <translation>Digite um endereço IP</translation>
    </message>
    <message>
        <source>Please enter IP Address</source>
        <translation>Digite um endereço IP</translation>
    </message>
    <message>
        <source>Please enter valid IP address</source>
        <translation>Digite um endereço IP válido</translation>
    </message>
    <message>
        <source>IP address already exists. Please enter new IP address.</source>
        <translation>O endereço IP já existe. Digite um novo endereço IP.</translation>
    </message>
</context>
</TS>
