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
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 дней</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 дней</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 дней</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Даты</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Краткий</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Полный</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>Выберите последний день</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>Выберите первый день,
не позже последнего</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>Введите номера двух показанных
журналов, сначала меньший</translation>
    </message>
    <message>
        <source>There are no logs to print</source>
        <translation>Нет журналов для печати</translation>
    </message>
</context>
<context>
    <name>ErrorMsgPopUP</name>
    <message>
        <source>Printer is not Connected</source>
        <translation>Принтер не подключён</translation>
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
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Serial No: </source>
        <translation>Сер. №: </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Название: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Версия: </translation>
    </message>
    <message>
        <source>Connection Status: </source>
        <translation>Связь: </translation>
    </message>
    <message>
        <source>No titrator connected to the network</source>
        <translation>Нет титраторов, подключённых к сети</translation>
    </message>
</context>
<context>
    <name>MainLogsScreen</name>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Historical File Sets</source>
        <translation>Файлы истории</translation>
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
        <translation>Нет журналов. Нажмите «Импорт», чтобы их получить</translation>
    </message>
    <message>
        <source>History Imported on </source>
        <translation>Импорт от </translation>
    </message>
    <message>
        <source>Titrator Name: </source>
        <translation>Название: </translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>Файл: </translation>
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
        <translation>Выберите файлы для удаления</translation>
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
    <message>
        <source>History file not usable</source>
        <translation>Файл истории непригоден</translation>
    </message>
    <message>
        <source>History file not saved</source>
        <translation>Файл истории не сохранён</translation>
    </message>
    <message>
        <source>Titrator: %1</source>
        <translation>Титратор: %1</translation>
    </message>
    <message>
        <source>Importing the history file set...</source>
        <translation>Импорт файла истории...</translation>
    </message>
</context>
<context>
    <name>ScreenMenuBar</name>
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
        <translation>Опции</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmPopup</name>
    <message numerus="yes">
        <source>Are you sure you want to delete %n selected history file(s)?</source>
        <translation>
            <numerusform>Удалить %n выбранный файл истории?</numerusform>
            <numerusform>Удалить %n выбранных файла истории?</numerusform>
            <numerusform>Удалить %n выбранных файлов истории?</numerusform>
        </translation>
    </message>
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
<context>
    <name>ReportPdfJSON</name>
    <message>
        <source>Titrator Name</source>
        <translation>Имя титратора</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Имя метода</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID образца</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Титрант</translation>
    </message>
    <message>
        <source>Calibrate Log</source>
        <translation>Журнал калибр.</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>Дата калибровки</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>Время калибровки</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Крутизна</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>Факт. конц. титранта</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>Дата стандартиз.</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>Время стандартиз.</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>Отн. титра</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Конц. титранта</translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>Дата ввода титранта</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>Время ввода титранта</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>Способ титрования</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Тип титрования</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>Холостое значение</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>Дата холост. пробы</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>Время холост. пробы</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Количество реагента</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Объём реагента</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>Конц. реагента</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Количество образца</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>Управл. титрованием</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>Настройка управл.</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID титранта</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>Номин. конц. титранта</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>Способ станд.</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>Стандарт. КТ</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>Стандарт. КТ 1</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>Стандарт. КТ 4</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>Stdz ResultUnit</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>Стандарт. коэф. реакц.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Имя стандарта</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Количество стандарта</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>ММ стандарта</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Чистота стандарта</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>Конц. стандарта</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>ММ титранта</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>Предв. доза титранта</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>Макс. объём титранта</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>Стандарт. управл.</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>Номер цикла</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Исключён</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>Количество реагента</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>Конц. образца 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>Конц. образца 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>Конц. образца 3</translation>
    </message>
    <message>
        <source>EP Volume 1</source>
        <translation>Объём КТ 1</translation>
    </message>
    <message>
        <source>EP Volume 2</source>
        <translation>Объём КТ 2</translation>
    </message>
    <message>
        <source>EP Volume 3</source>
        <translation>Объём КТ 3</translation>
    </message>
    <message>
        <source>EP Value 1</source>
        <translation>Значение КТ 1</translation>
    </message>
    <message>
        <source>EP Value 2</source>
        <translation>Значение КТ 2</translation>
    </message>
    <message>
        <source>EP Value 3</source>
        <translation>Значение КТ 3</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Сводка результатов</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>Средн. конц. 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>Средн. конц. 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>Средн. конц. 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>ОСКО</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>Конц. титранта</translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>Объём КТ</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>Значение КТ</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>Средн. конц.</translation>
    </message>
    <message>
        <source>Titrator Model</source>
        <translation>Модель титратора</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>Версия ПО</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>Метод изменён</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Тип электрода</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Имя электрода</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Группа буферов</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Тип ИСЭ</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>Знач. цифры</translation>
    </message>
    <message>
        <source>Measure Units</source>
        <translation>Единицы измерения</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>Ввод титранта</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>Стандарт. КТ 2</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>Стандарт. предв.</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>перемешивание</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>Стандарт. скор. перем.</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>Титрование КТ</translation>
    </message>
    <message>
        <source>Titration EP 1</source>
        <translation>Титрование КТ 1</translation>
    </message>
    <message>
        <source>Titration EP 2</source>
        <translation>Титрование КТ 2</translation>
    </message>
    <message>
        <source>Titrate Display</source>
        <translation>Индикация титров.</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Нужна холостая проба</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>Единицы титрования</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Коэф. реакции</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>Коэф. реакц. реаг.</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>Коэф. реакц. титранта</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>ММ реагента</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Чистота реагента</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Масса реагента</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>ММ образца</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Плотность образца</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>Общ. объём р-ра</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>Предв. доза титров.</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>Макс. объём титров.</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>Предв. перем. титров.</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>Перемеш. титров.</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Автопечать</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Имя прибора</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>Номер журнала калибровки</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Дата калибровки</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>Средняя крутизна</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>Среднее смещение</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>Фактическая концентрация титранта</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>Дата стандартизации титранта</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Концентрация титранта</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>Дата ввода титранта</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Способ титрования</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>Дата и время ввода холостой</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Концентрация реагента</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Мол. масса образца</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>Значение кол-ва обр.</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Управление титрованием</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>Пользовательское управление процессом</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>Концентрация образца</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>Объём в конечной точке</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>Значение конечной точки</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>Длительность титрования</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>минуты</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>Средняя концентрация образца</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>Номинальная концентрация титранта</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>Способ станд.</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>Число конечных точек стандартизации</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>Единицы результата стандартизации</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Коэффициент реакции стандартизации</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>Значение кол-ва станд.</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Молярная масса стандарта</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Концентрация стандарта</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Мол. масса титранта</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>Титрант, предв.</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>доза, объём</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Стандартизация</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>Макс. общий объём титранта</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>Управление процессом стандартизации</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>Фактическая концентрация титранта</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>Длительность стандартизации</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>Средняя концентрация титранта</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>Средняя температура</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>Средн. крутизна</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>Средн. смещение</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>Знач. кол-ва образца</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>Знач. кол-ва станд.</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>Длительность (мин)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>Конц. титранта 2</translation>
    </message>
    <message>
        <source>RSD 1</source>
        <translation>ОСКО 1</translation>
    </message>
    <message>
        <source>RSD 2</source>
        <translation>ОСКО 2</translation>
    </message>
</context>
<context>
    <name>AllTitrationReportsValues</name>
    <message>
        <source>Calibrate Log</source>
        <translation>Журнал калибр.</translation>
    </message>
    <message>
        <source>Titrate Control</source>
        <translation>Управл. титрованием</translation>
    </message>
    <message>
        <source>Control Setting</source>
        <translation>Настройка управл.</translation>
    </message>
    <message>
        <source>Stdz EP 4</source>
        <translation>Стандарт. КТ 4</translation>
    </message>
    <message>
        <source>Cycle Number</source>
        <translation>Номер цикла</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Исключён</translation>
    </message>
    <message>
        <source>Ragent Amount</source>
        <translation>Количество реагента</translation>
    </message>
    <message>
        <source>Sample Conc. 1</source>
        <translation>Конц. образца 1</translation>
    </message>
    <message>
        <source>Sample Conc. 2</source>
        <translation>Конц. образца 2</translation>
    </message>
    <message>
        <source>Sample Conc. 3</source>
        <translation>Конц. образца 3</translation>
    </message>
    <message>
        <source>EP Volume 1</source>
        <translation>Объём КТ 1</translation>
    </message>
    <message>
        <source>EP Volume 2</source>
        <translation>Объём КТ 2</translation>
    </message>
    <message>
        <source>EP Volume 3</source>
        <translation>Объём КТ 3</translation>
    </message>
    <message>
        <source>EP Value 1</source>
        <translation>Значение КТ 1</translation>
    </message>
    <message>
        <source>EP Value 2</source>
        <translation>Значение КТ 2</translation>
    </message>
    <message>
        <source>EP Value 3</source>
        <translation>Значение КТ 3</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Сводка результатов</translation>
    </message>
    <message>
        <source>Average Conc. 1</source>
        <translation>Средн. конц. 1</translation>
    </message>
    <message>
        <source>Average Conc. 2</source>
        <translation>Средн. конц. 2</translation>
    </message>
    <message>
        <source>Average Conc. 3</source>
        <translation>Средн. конц. 3</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>ОСКО</translation>
    </message>
    <message>
        <source>Titrant Conc. </source>
        <translation>Конц. титранта</translation>
    </message>
    <message>
        <source>EP Volume</source>
        <translation>Объём КТ</translation>
    </message>
    <message>
        <source>EP Value</source>
        <translation>Значение КТ</translation>
    </message>
    <message>
        <source>Average Conc. </source>
        <translation>Средн. конц.</translation>
    </message>
    <message>
        <source>Sig. Digits</source>
        <translation>Знач. цифры</translation>
    </message>
    <message>
        <source>Stdz Pre</source>
        <translation>Стандарт. предв.</translation>
    </message>
    <message>
        <source>stir</source>
        <translation>перемешивание</translation>
    </message>
    <message>
        <source>Titration EP</source>
        <translation>Титрование КТ</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Автопечать</translation>
    </message>
    <message>
        <source>Instrument Name</source>
        <translation>Имя прибора</translation>
    </message>
    <message>
        <source>Calibration Log Number</source>
        <translation>Номер журнала калибровки</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Дата калибровки</translation>
    </message>
    <message>
        <source>Average Slope Value</source>
        <translation>Средняя крутизна</translation>
    </message>
    <message>
        <source>Average Offset Value</source>
        <translation>Среднее смещение</translation>
    </message>
    <message>
        <source>Titrant Actual Concentration</source>
        <translation>Фактическая концентрация титранта</translation>
    </message>
    <message>
        <source>Titrant Standardization Date</source>
        <translation>Дата стандартизации титранта</translation>
    </message>
    <message>
        <source>Titrant Concentration</source>
        <translation>Концентрация титранта</translation>
    </message>
    <message>
        <source>Titrant Input Date</source>
        <translation>Дата ввода титранта</translation>
    </message>
    <message>
        <source>Blank Input Date Time</source>
        <translation>Дата и время ввода холостой</translation>
    </message>
    <message>
        <source>User Defined Process Control</source>
        <translation>Пользовательское управление процессом</translation>
    </message>
    <message>
        <source>Sample Concentration</source>
        <translation>Концентрация образца</translation>
    </message>
    <message>
        <source>End Point Volume</source>
        <translation>Объём в конечной точке</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>Значение конечной точки</translation>
    </message>
    <message>
        <source>Titration Duration</source>
        <translation>Длительность титрования</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>минуты</translation>
    </message>
    <message>
        <source>Average Sample Concentration</source>
        <translation>Средняя концентрация образца</translation>
    </message>
    <message>
        <source>Titrant Nominal Concentration</source>
        <translation>Номинальная концентрация титранта</translation>
    </message>
    <message>
        <source>Standardization Technique</source>
        <translation>Способ станд.</translation>
    </message>
    <message>
        <source>Standardization Number of Endpoints</source>
        <translation>Число конечных точек стандартизации</translation>
    </message>
    <message>
        <source>Standardization Result Units</source>
        <translation>Единицы результата стандартизации</translation>
    </message>
    <message>
        <source>Standardization Reaction Ratio</source>
        <translation>Коэффициент реакции стандартизации</translation>
    </message>
    <message>
        <source>Standard Molecular Weight</source>
        <translation>Молярная масса стандарта</translation>
    </message>
    <message>
        <source>Titrant Pre</source>
        <translation>Титрант, предв.</translation>
    </message>
    <message>
        <source>dose Volume</source>
        <translation>доза, объём</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Стандартизация</translation>
    </message>
    <message>
        <source>Titrant Max Total Volume</source>
        <translation>Макс. общий объём титранта</translation>
    </message>
    <message>
        <source>Standardization Process Control</source>
        <translation>Управление процессом стандартизации</translation>
    </message>
    <message>
        <source>Actual Titrant Concentration</source>
        <translation>Фактическая концентрация титранта</translation>
    </message>
    <message>
        <source>Standardization Duration</source>
        <translation>Длительность стандартизации</translation>
    </message>
    <message>
        <source>Average Titrant Concentration</source>
        <translation>Средняя концентрация титранта</translation>
    </message>
    <message>
        <source>Average Temperature</source>
        <translation>Средняя температура</translation>
    </message>
    <message>
        <source>Avg. Slope Value</source>
        <translation>Средн. крутизна</translation>
    </message>
    <message>
        <source>Avg. Offset Value</source>
        <translation>Средн. смещение</translation>
    </message>
    <message>
        <source>Sample Amount Val</source>
        <translation>Знач. кол-ва образца</translation>
    </message>
    <message>
        <source>Stand. Amount Value</source>
        <translation>Знач. кол-ва станд.</translation>
    </message>
    <message>
        <source>Duration (Min)</source>
        <translation>Длительность (мин)</translation>
    </message>
    <message>
        <source>Titrant Conc. 2</source>
        <translation>Конц. титранта 2</translation>
    </message>
    <message>
        <source>RSD 1</source>
        <translation>ОСКО 1</translation>
    </message>
    <message>
        <source>RSD 2</source>
        <translation>ОСКО 2</translation>
    </message>
    <message>
        <source>Titrator Model</source>
        <translation>Модель титратора</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Software Rev.</source>
        <translation>Версия ПО</translation>
    </message>
    <message>
        <source>Titrator Name</source>
        <translation>Имя титратора</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Имя метода</translation>
    </message>
    <message>
        <source>Method Edited</source>
        <translation>Метод изменён</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Тип электрода</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Имя электрода</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Группа буферов</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Тип ИСЭ</translation>
    </message>
    <message>
        <source>Measure Units</source>
        <translation>Единицы измерения</translation>
    </message>
    <message>
        <source>Calibrate Log #</source>
        <translation>№ журнала калибр.</translation>
    </message>
    <message>
        <source>Calibrate Date</source>
        <translation>Дата калибровки</translation>
    </message>
    <message>
        <source>Calibrate Time</source>
        <translation>Время калибровки</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Крутизна</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Титрант</translation>
    </message>
    <message>
        <source>Titrant ID</source>
        <translation>ID титранта</translation>
    </message>
    <message>
        <source>Titrant Input M</source>
        <translation>Ввод титранта</translation>
    </message>
    <message>
        <source>Conc. Value</source>
        <translation>Знач. конц.</translation>
    </message>
    <message>
        <source>Titrant N Conc.</source>
        <translation>Номин. конц. титранта</translation>
    </message>
    <message>
        <source>Titrant A Conc.</source>
        <translation>Факт. конц. титранта</translation>
    </message>
    <message>
        <source>StandardizeDate</source>
        <translation>Дата стандартиз.</translation>
    </message>
    <message>
        <source>StandardizeTime</source>
        <translation>Время стандартиз.</translation>
    </message>
    <message>
        <source>Titer Ratio</source>
        <translation>Отн. титра</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Конц. титранта</translation>
    </message>
    <message>
        <source>Titrant In Date</source>
        <translation>Дата ввода титранта</translation>
    </message>
    <message>
        <source>Titrant In Time</source>
        <translation>Время ввода титранта</translation>
    </message>
    <message>
        <source>Stdz Technique</source>
        <translation>Способ станд.</translation>
    </message>
    <message>
        <source>Stdz Endpoints</source>
        <translation>Стандарт. КТ</translation>
    </message>
    <message>
        <source>Stdz EP 1</source>
        <translation>Стандарт. КТ 1</translation>
    </message>
    <message>
        <source>Stdz EP 2</source>
        <translation>Стандарт. КТ 2</translation>
    </message>
    <message>
        <source>Stdz ResultUnit</source>
        <translation>Стандарт. ед. рез.</translation>
    </message>
    <message>
        <source>Stdz Rxn Ratio</source>
        <translation>Стандарт. коэф. реакц.</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Имя стандарта</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Количество стандарта</translation>
    </message>
    <message>
        <source>Standard Amount Value</source>
        <translation>Значение кол-ва станд.</translation>
    </message>
    <message>
        <source>Standard MW</source>
        <translation>ММ стандарта</translation>
    </message>
    <message>
        <source>Standard Purity</source>
        <translation>Чистота стандарта</translation>
    </message>
    <message>
        <source>Standard Conc.</source>
        <translation>Конц. стандарта</translation>
    </message>
    <message>
        <source>Titrant MW</source>
        <translation>ММ титранта</translation>
    </message>
    <message>
        <source>Titrant Predose</source>
        <translation>Предв. доза титранта</translation>
    </message>
    <message>
        <source>Titrant Max Vol</source>
        <translation>Макс. объём титранта</translation>
    </message>
    <message>
        <source>Stdz Control</source>
        <translation>Стандарт. управл.</translation>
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
        <translation>Порог</translation>
    </message>
    <message>
        <source>Stdz Pre-stir</source>
        <translation>Стандарт. предв. перем.</translation>
    </message>
    <message>
        <source>Stdz Stir Speed</source>
        <translation>Стандарт. скор. перем.</translation>
    </message>
    <message>
        <source>Titration Tech.</source>
        <translation>Способ титрования</translation>
    </message>
    <message>
        <source>Titration EP#</source>
        <translation>Титрование, число КТ</translation>
    </message>
    <message>
        <source>Titration EP 1</source>
        <translation>Титрование КТ 1</translation>
    </message>
    <message>
        <source>Titration EP 2</source>
        <translation>Титрование КТ 2</translation>
    </message>
    <message>
        <source>Titration EP 3</source>
        <translation>Титрование КТ 3</translation>
    </message>
    <message>
        <source>Titrate Display</source>
        <translation>Индикация титров.</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Тип титрования</translation>
    </message>
    <message>
        <source>Blank Required</source>
        <translation>Нужна холостая проба</translation>
    </message>
    <message>
        <source>Blank Value</source>
        <translation>Холостое значение</translation>
    </message>
    <message>
        <source>Blank In Date</source>
        <translation>Дата холост. пробы</translation>
    </message>
    <message>
        <source>Blank In Time</source>
        <translation>Время холост. пробы</translation>
    </message>
    <message>
        <source>Titration Units</source>
        <translation>Единицы титрования</translation>
    </message>
    <message>
        <source>Reaction Ratio</source>
        <translation>Коэф. реакции</translation>
    </message>
    <message>
        <source>Rgnt Rxn Ratio</source>
        <translation>Коэф. реакц. реаг.</translation>
    </message>
    <message>
        <source>Ttrnt Rxn Ratio</source>
        <translation>Коэф. реакц. титранта</translation>
    </message>
    <message>
        <source>Reagent Amount</source>
        <translation>Количество реагента</translation>
    </message>
    <message>
        <source>Reagent Amount Value</source>
        <translation>Значение кол-ва реаг.</translation>
    </message>
    <message>
        <source>Reagent MW</source>
        <translation>ММ реагента</translation>
    </message>
    <message>
        <source>Reagent Purity</source>
        <translation>Чистота реагента</translation>
    </message>
    <message>
        <source>Reagent Weight</source>
        <translation>Масса реагента</translation>
    </message>
    <message>
        <source>Reagent Volume</source>
        <translation>Объём реагента</translation>
    </message>
    <message>
        <source>Reagent Conc.</source>
        <translation>Конц. реагента</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Количество образца</translation>
    </message>
    <message>
        <source>Sample Amount Value</source>
        <translation>Значение кол-ва обр.</translation>
    </message>
    <message>
        <source>Sample MW</source>
        <translation>ММ образца</translation>
    </message>
    <message>
        <source>Sample Density</source>
        <translation>Плотность образца</translation>
    </message>
    <message>
        <source>Total Sol. Vol.</source>
        <translation>Общ. объём р-ра</translation>
    </message>
    <message>
        <source>Titrate Predose</source>
        <translation>Предв. доза титров.</translation>
    </message>
    <message>
        <source>Titrate Max Vol</source>
        <translation>Макс. объём титров.</translation>
    </message>
    <message>
        <source>Process Control</source>
        <translation>Управление процессом</translation>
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
        <translation>Порог титрования</translation>
    </message>
    <message>
        <source>Titrate Prestir</source>
        <translation>Предв. перем. титров.</translation>
    </message>
    <message>
        <source>Constant Increment</source>
        <translation>Постоянный шаг</translation>
    </message>
    <message>
        <source>Measurement Stability</source>
        <translation>Стабильность измер.</translation>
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
        <translation>Уровень точности</translation>
    </message>
    <message>
        <source>Titration Stir</source>
        <translation>Перемеш. титров.</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID образца</translation>
    </message>
    <message>
        <source>IsType</source>
        <translation>Тип ИСЭ</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Значащие цифры</translation>
    </message>
    <message>
        <source>Direct Measure Unit</source>
        <translation>Ед. прям. измерения</translation>
    </message>
    <message>
        <source>Electrode Created At</source>
        <translation>Электрод создан</translation>
    </message>
    <message>
        <source>Electrode Updated At</source>
        <translation>Электрод изменён</translation>
    </message>
    <message>
        <source>Titrant Id</source>
        <translation>ID титранта</translation>
    </message>
    <message>
        <source>Conc. Input Mode</source>
        <translation>Ввод конц.</translation>
    </message>
    <message>
        <source>Conc. Input Mode Manual Entry</source>
        <translation>Конц., ручной ввод</translation>
    </message>
    <message>
        <source>Nomial Conc</source>
        <translation>Ном. конц.</translation>
    </message>
    <message>
        <source>Standard Technique</source>
        <translation>Способ станд.</translation>
    </message>
    <message>
        <source>No Of End Point</source>
        <translation>Кон. точки</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>Значение КТ</translation>
    </message>
    <message>
        <source>End Point Second Values</source>
        <translation>Значение 2-й КТ</translation>
    </message>
    <message>
        <source>Result Unit</source>
        <translation>Единица результата</translation>
    </message>
    <message>
        <source>Standard Reaction Ratio</source>
        <translation>Коэф. реакции станд.</translation>
    </message>
    <message>
        <source>User Defined Standard Name</source>
        <translation>Имя станд. пользователя</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <translation>Мол. масса образца</translation>
    </message>
    <message>
        <source>Sample Molecular Weight</source>
        <comment>standard</comment>
        <translation>Мол. масса стандарта</translation>
    </message>
    <message>
        <source>Standard Concentration</source>
        <translation>Концентрация стандарта</translation>
    </message>
    <message>
        <source>Pre Dose Titrant Volume</source>
        <translation>Объём предв. дозы</translation>
    </message>
    <message>
        <source>Max Total Volume</source>
        <translation>Макс. общий объём</translation>
    </message>
    <message>
        <source>Standard Process Control</source>
        <translation>Управл. стандартизацией</translation>
    </message>
    <message>
        <source>Pre Stir Duration</source>
        <translation>Время предв. перем.</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Скорость перемеш.</translation>
    </message>
    <message>
        <source>Titrant Concentration Value</source>
        <translation>Концентрация титранта</translation>
    </message>
    <message>
        <source>Titrant Molecular Weight</source>
        <translation>Мол. масса титранта</translation>
    </message>
    <message>
        <source>Titrant Reaction Ratio</source>
        <translation>Коэф. реакции титранта</translation>
    </message>
    <message>
        <source>Titrant Created At</source>
        <translation>Титрант создан</translation>
    </message>
    <message>
        <source>Titrant Updated At</source>
        <translation>Титрант изменён</translation>
    </message>
    <message>
        <source>Titration Technique</source>
        <translation>Способ титрования</translation>
    </message>
    <message>
        <source>No. of EndPoints</source>
        <translation>Кон. точки</translation>
    </message>
    <message>
        <source>End Point 1</source>
        <translation>Конечная точка 1</translation>
    </message>
    <message>
        <source>End Point 2</source>
        <translation>Конечная точка 2</translation>
    </message>
    <message>
        <source>End Point 3</source>
        <translation>Конечная точка 3</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Единица индикации</translation>
    </message>
    <message>
        <source>Blank Required Value</source>
        <translation>Холостое значение</translation>
    </message>
    <message>
        <source>Result Units</source>
        <translation>Единицы результата</translation>
    </message>
    <message>
        <source>Result Units Value</source>
        <translation>Значение ед. рез.</translation>
    </message>
    <message>
        <source>Reagent Molecular Weight</source>
        <translation>Мол. масса реагента</translation>
    </message>
    <message>
        <source>Reagent Concentration</source>
        <translation>Концентрация реагента</translation>
    </message>
    <message>
        <source>Max Total Titrant Volume</source>
        <translation>Макс. объём титранта</translation>
    </message>
    <message>
        <source>Sample Id</source>
        <translation>ID образца</translation>
    </message>
    <message>
        <source>Sample Id Value</source>
        <translation>Значение ID образца</translation>
    </message>
    <message>
        <source>Reagent Reaction Ratio</source>
        <translation>Коэф. реакции реагента</translation>
    </message>
    <message>
        <source>iseType</source>
        <translation>Тип ИСЭ</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Общий объём раствора</translation>
    </message>
    <message>
        <source>MKA Process Control</source>
        <translation>Управление МКА</translation>
    </message>
    <message>
        <source>MKA Process Control Constant</source>
        <translation>МКА постоянный шаг</translation>
    </message>
    <message>
        <source>MKA Process Measurement</source>
        <translation>МКА стабильность изм.</translation>
    </message>
    <message>
        <source>MKA Process Precision</source>
        <translation>МКА точность</translation>
    </message>
    <message>
        <source>Titration Created At</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Titration Updated At</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Blank Concentration</source>
        <translation>Конц. холостой пробы</translation>
    </message>
    <message>
        <source>Titration Process Control</source>
        <translation>Управление титрованием</translation>
    </message>
    <message>
        <source>deltaE</source>
        <translation>Дельта E</translation>
    </message>
    <message>
        <source>deltaVmin</source>
        <translation>Дельта V мин</translation>
    </message>
    <message>
        <source>deltaVmax</source>
        <translation>Дельта V макс</translation>
    </message>
    <message>
        <source>stablityCriteria</source>
        <translation>Критерий стабильности</translation>
    </message>
    <message>
        <source>tMin</source>
        <translation>t мин</translation>
    </message>
    <message>
        <source>tMax</source>
        <translation>t макс</translation>
    </message>
    <message>
        <source>threshold</source>
        <translation>Порог</translation>
    </message>
</context>
<context>
    <name>DataLog</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Data Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Data Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Tabular Data</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Setup Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Titrant Parameters</source>
        <translation>Парам. титранта</translation>
    </message>
    <message>
        <source>Titration</source>
        <translation>Титрование</translation>
    </message>
    <message>
        <source>Standardization</source>
        <translation>Стандартизация</translation>
    </message>
    <message>
        <source>MKA</source>
        <translation>MKA</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Методы</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Method Created Date</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Method Updated Date</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Electrode</source>
        <translation>Электрод</translation>
    </message>
    <message>
        <source>Titrant</source>
        <translation>Титрант</translation>
    </message>
    <message>
        <source>No Data Available</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>В среднем</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>Нач. знач.</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>Конц. образца</translation>
    </message>
    <message>
        <source>EndPoint Vol</source>
        <translation>Объём КТ</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>мл</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Кол-во образца</translation>
    </message>
    <message>
        <source>Titration Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Тип электрода</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Электрод</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Титрант</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Конц. титранта</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>ОСКО</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID образца</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>Конц. хол.</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Журнал калибр.</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Дата калибр.</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Крутизна</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Blank in Date</source>
        <translation>Дата хол.</translation>
    </message>
    <message>
        <source>End Point Values</source>
        <translation>Значения КТ</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Темп.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длит.</translation>
    </message>
</context>
<context>
    <name>NoLogsScreen</name>
    <message>
        <source>There are no logs to display</source>
        <translation>Нет журналов для показа</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>Report: Titration Results</source>
        <translation>Отчёт: результаты титрования</translation>
    </message>
    <message>
        <source>Report: Standardization Results</source>
        <translation>Отчёт: результаты стандартизации</translation>
    </message>
    <message>
        <source>Analysis Results:</source>
        <translation>Результаты анализа:</translation>
    </message>
    <message>
        <source>Result Summary</source>
        <translation>Сводка результатов</translation>
    </message>
</context>
<context>
    <name>SetupParameters</name>
    <message>
        <source>Titrant Parameters</source>
        <translation>Парам. титранта</translation>
    </message>
    <message>
        <source>Titration Parameters</source>
        <translation>Парам. титрования</translation>
    </message>
</context>
<context>
    <name>TitrationTabDataScreen</name>
    <message>
        <source>Vol</source>
        <translation>Об.</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>мл</translation>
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
        <translation>Режим изм.</translation>
    </message>
    <message>
        <source>Scaled Value</source>
        <translation>Пересч. зн.</translation>
    </message>
    <message>
        <source>Millivolts</source>
        <translation>Милливольты</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Темп.</translation>
    </message>
    <message>
        <source>Temp. Input</source>
        <translation>Ввод темп.</translation>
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
        <translation>Имя датчика</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID образца</translation>
    </message>
    <message>
        <source>Stir Speed</source>
        <translation>Скор. перем.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Buffer Group</source>
        <translation>Гр. буферов</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Тип ИСЭ</translation>
    </message>
    <message>
        <source>Significant Digits</source>
        <translation>Значащие цифры</translation>
    </message>
    <message>
        <source>Direct Measure Units</source>
        <translation>Ед. прям. изм.</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Дата</translation>
    </message>
</context>
<context>
    <name>MKALoglist</name>
    <message>
        <source>Run Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>В среднем</translation>
    </message>
    <message>
        <source>Sample Conc. Result</source>
        <translation>Конц. образца</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Ед.</translation>
    </message>
    <message>
        <source>Electrode Slope</source>
        <translation>Крутизна электрода</translation>
    </message>
    <message>
        <source>Precision Level</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Spike Recovery</source>
        <translation>Извлечение</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>ОСКО</translation>
    </message>
    <message>
        <source>Sample Amount</source>
        <translation>Кол-во образца</translation>
    </message>
    <message>
        <source>Total Solution Volume</source>
        <translation>Общий объём раствора</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Имя метода</translation>
    </message>
    <message>
        <source>ISE Type</source>
        <translation>Тип ИСЭ</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Имя электрода</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Титрант</translation>
    </message>
    <message>
        <source>Titrant Conc.</source>
        <translation>Конц. титранта</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID образца</translation>
    </message>
    <message>
        <source>Blank Conc.</source>
        <translation>Конц. хол.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Volume(mL)</source>
        <translation>Объём(мл)</translation>
    </message>
    <message>
        <source>End Point Value(mV)</source>
        <translation>Конеч. точка(мВ)</translation>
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
        <translation>Об.</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>мл</translation>
    </message>
    <message>
        <source>Conc.</source>
        <translation>Конц.</translation>
    </message>
    <message>
        <source>E(mV)</source>
        <translation>E(мВ)</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
</context>
<context>
    <name>CalibrationLogList</name>
    <message>
        <source>Read Mode</source>
        <translation>Режим изм.</translation>
    </message>
    <message>
        <source>Sensor Name</source>
        <translation>Имя датчика</translation>
    </message>
    <message>
        <source>Slope / Redox Offset</source>
        <translation>Крутизна / Смещ.</translation>
    </message>
    <message>
        <source>ISE type</source>
        <translation>Тип ИСЭ</translation>
    </message>
    <message>
        <source>Run Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Темп.</translation>
    </message>
    <message>
        <source>pH / Concentration</source>
        <translation>pH / Конц.</translation>
    </message>
    <message>
        <source>mV Reading</source>
        <translation>Показание мВ</translation>
    </message>
</context>
<context>
    <name>SearchFieldForStandardization</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>ReportController</name>
    <message>
        <source>Report: Method Results</source>
        <translation>Отчёт: результаты метода</translation>
    </message>
</context>
<context>
    <name>StandardizationLogList</name>
    <message>
        <source>Run Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Incl. in Avg</source>
        <translation>В среднем</translation>
    </message>
    <message>
        <source>Standard Conc. Result</source>
        <translation>Конц. титранта</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Ед.</translation>
    </message>
    <message>
        <source>Endpoint Vol</source>
        <translation>Объём КТ</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>мл</translation>
    </message>
    <message>
        <source>Standard Amount</source>
        <translation>Количество стандарта</translation>
    </message>
    <message>
        <source>Method Name</source>
        <translation>Имя метода</translation>
    </message>
    <message>
        <source>Electrode Type</source>
        <translation>Тип электрода</translation>
    </message>
    <message>
        <source>Electrode Name</source>
        <translation>Имя электрода</translation>
    </message>
    <message>
        <source>Titrant Name</source>
        <translation>Титрант</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Имя стандарта</translation>
    </message>
    <message>
        <source>RSD</source>
        <translation>ОСКО</translation>
    </message>
    <message>
        <source>Calibration Log</source>
        <translation>Журнал калибр.</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Дата калибр.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Slope Value</source>
        <translation>Крутизна</translation>
    </message>
    <message>
        <source>Offset Value</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Titrant Actual Conc.</source>
        <translation>Факт. конц. титранта</translation>
    </message>
    <message>
        <source>End Point Value</source>
        <translation>Значение КТ</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Темп.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
</context>
<context>
    <name>ExportDataLogPopUp</name>
    <message>
        <source>File Type</source>
        <translation>Файл</translation>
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
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>10 Days</source>
        <translation>10 дней</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 дней</translation>
    </message>
    <message>
        <source>60 Days</source>
        <translation>60 дней</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Даты</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Краткий</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Полный</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>There are no logs to export</source>
        <translation>Нет журналов для экспорта</translation>
    </message>
    <message>
        <source>Choose the last day of the range</source>
        <translation>Выберите последний день</translation>
    </message>
    <message>
        <source>Choose a first day of the range
no later than its last day</source>
        <translation>Выберите первый день,
не позже последнего</translation>
    </message>
    <message>
        <source>Enter the numbers of two logs shown,
the lower number first</source>
        <translation>Введите номера двух показанных
журналов, сначала меньший</translation>
    </message>
</context>
<context>
    <name>ExportDropdowncomboButton</name>
    <message>
        <source>All Data</source>
        <translation>Все данные</translation>
    </message>
    <message>
        <source>Number Range</source>
        <translation>По номерам</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>По датам</translation>
    </message>
</context>
<context>
    <name>ExportinProgressPopUp</name>
    <message>
        <source>Export in Progress</source>
        <translation>Идёт экспорт</translation>
    </message>
    <message>
        <source>Print in Progress</source>
        <translation>Идёт печать</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Logs will be saved in Downloads folder</source>
        <translation>Журналы будут сохранены в папке Downloads</translation>
    </message>
    <message>
        <source>Print is in progress....</source>
        <translation>Идёт печать....</translation>
    </message>
    <message>
        <source>%1 of %2 reports were not written to the folder</source>
        <translation>%1 из %2 отчётов не записаны в папку</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>No log lies in the chosen range</source>
        <translation>В выбранном диапазоне нет журналов</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Ошибка печати</translation>
    </message>
    <message>
        <source>Reports written: %1 of %2</source>
        <translation>Записано отчётов: %1 из %2</translation>
    </message>
    <message>
        <source>Records that could not be read: %1</source>
        <translation>Нечитаемых записей: %1</translation>
    </message>
    <message>
        <source>This history file holds no reports of these logs</source>
        <translation>В этом файле истории
нет отчётов по этим логам</translation>
    </message>
    <message>
        <source>Export is completed</source>
        <translation>Экспорт выполнен</translation>
    </message>
    <message>
        <source>Print is completed</source>
        <translation>Печать выполнена</translation>
    </message>
</context>
<context>
    <name>ExportDateRange</name>
    <message>
        <source>Export Date Range</source>
        <translation>Диапазон дат экспорта</translation>
    </message>
</context>
<context>
    <name>AboutScreen</name>
    <message>
        <source>About</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Версия ПО</translation>
    </message>
    <message>
        <source>Please click below link for software updates.</source>
        <translation>Обновления ПО доступны по ссылке ниже.</translation>
    </message>
</context>
<context>
    <name>IPAddressPopup</name>
    <message>
        <source>Enter IP address here</source>
        <translation>Введите IP-адрес</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>No IP Address found. Please enter IP address.</source>
        <translation>IP-адресов нет. Введите IP-адрес.</translation>
    </message>
    <message>
        <source>Please enter IP address</source>
        <translation>Введите IP-адрес</translation>
    </message>
    <message>
        <source>Please enter IP Address</source>
        <translation>Введите IP-адрес</translation>
    </message>
    <message>
        <source>Please enter valid IP address</source>
        <translation>Введите правильный IP-адрес</translation>
    </message>
    <message>
        <source>IP address already exists. Please enter new IP address.</source>
        <translation>Этот IP-адрес уже есть. Введите другой IP-адрес.</translation>
    </message>
</context>
</TS>
