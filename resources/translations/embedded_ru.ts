<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>List_Member</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Reference %1</source>
        <translation>Опорный %1</translation>
    </message>
    <message>
        <source>Ch. A</source>
        <translation>Кан. A</translation>
    </message>
    <message>
        <source>Ch. B</source>
        <translation>Кан. B</translation>
    </message>
    <message>
        <source>LW %1</source>
        <translation>L-волна %1</translation>
    </message>
    <message>
        <source>SW %1</source>
        <translation>T-волна %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>-1.5 dB</source>
        <translation>-1.5 дБ</translation>
    </message>
    <message>
        <source>-12 dB</source>
        <translation>-12 дБ</translation>
    </message>
    <message>
        <source>-3 dB</source>
        <translation>-3 дБ</translation>
    </message>
    <message>
        <source>-6 dB</source>
        <translation>-6 дБ</translation>
    </message>
    <message>
        <source>0 dB</source>
        <translation>0 дБ</translation>
    </message>
    <message>
        <source>0.5 MHz</source>
        <translation>0.5 МГц</translation>
    </message>
    <message>
        <source>1.0 MHz</source>
        <translation>1.0 МГц</translation>
    </message>
    <message>
        <source>10-Step</source>
        <translation>10 ступеней</translation>
    </message>
    <message>
        <source>10.0 MHz</source>
        <translation>10.0 МГц</translation>
    </message>
    <message>
        <source>100 MHz</source>
        <translation>100 МГц</translation>
    </message>
    <message>
        <source>15.0 MHz</source>
        <translation>15.0 МГц</translation>
    </message>
    <message>
        <source>16 bits</source>
        <translation>16 бит</translation>
    </message>
    <message>
        <source>1D probe with 2D element.</source>
        <translation>1D ПЭП с 2D-элементом.</translation>
    </message>
    <message>
        <source>1D rotation angle not supported.</source>
        <translation>Угол поворота 1D не поддерживается.</translation>
    </message>
    <message>
        <source>1D skew angle not supported.</source>
        <translation>Угол разворота 1D не поддерживается.</translation>
    </message>
    <message>
        <source>2.25 MHz</source>
        <translation>2.25 МГц</translation>
    </message>
    <message>
        <source>200 MHz</source>
        <translation>200 МГц</translation>
    </message>
    <message>
        <source>2D linear scanning not supported.</source>
        <translation>Линейное 2D-сканирование не поддерживается.</translation>
    </message>
    <message>
        <source>30 FBH Resolution Block</source>
        <translation>Блок разрешения 30 FBH</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D-вид</translation>
    </message>
    <message>
        <source>4-Step</source>
        <translation>4 ступени</translation>
    </message>
    <message>
        <source>5-Step</source>
        <translation>5 ступеней</translation>
    </message>
    <message>
        <source>5.0 MHz</source>
        <translation>5.0 МГц</translation>
    </message>
    <message>
        <source>50 MHz</source>
        <translation>50 МГц</translation>
    </message>
    <message>
        <source>62.5 MHz</source>
        <translation>62.5 МГц</translation>
    </message>
    <message>
        <source>65 MHz</source>
        <translation>65 МГц</translation>
    </message>
    <message>
        <source>7.5 MHz</source>
        <translation>7.5 МГц</translation>
    </message>
    <message>
        <source>8 bits</source>
        <translation>8 бит</translation>
    </message>
    <message>
        <source>A-scan</source>
        <translation>A-Scan</translation>
    </message>
    <message>
        <source>ACCP Level II</source>
        <translation>ACCP уровень II</translation>
    </message>
    <message>
        <source>ACCP Level III</source>
        <translation>ACCP уровень III</translation>
    </message>
    <message>
        <source>AL 1100-0</source>
        <translation>AL 1100-0</translation>
    </message>
    <message>
        <source>AL 2014</source>
        <translation>AL 2014</translation>
    </message>
    <message>
        <source>AL 2024-T4</source>
        <translation>AL 2024-T4</translation>
    </message>
    <message>
        <source>AL 2117-T4</source>
        <translation>AL 2117-T4</translation>
    </message>
    <message>
        <source>ASNT NDT Level III</source>
        <translation>ASNT NDT уровень III</translation>
    </message>
    <message>
        <source>ASTM E317, Hori &amp; Verti. Lin.</source>
        <translation>ASTM E317, гориз. и верт. линейность</translation>
    </message>
    <message>
        <source>ASTM E317, Resolution</source>
        <translation>ASTM E317, разрешение</translation>
    </message>
    <message>
        <source>AWS</source>
        <translation>AWS</translation>
    </message>
    <message>
        <source>AWS Resolution</source>
        <translation>Разрешение AWS</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Отсутствует</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Абсолютный</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Принято</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Воздух</translation>
    </message>
    <message>
        <source>Alarm 1 Inverted</source>
        <translation>Сигнализация 1 инверт.</translation>
    </message>
    <message>
        <source>Alarm 1 On</source>
        <translation>Сигнализация 1 вкл.</translation>
    </message>
    <message>
        <source>Alarm 2 Inverted</source>
        <translation>Сигнализация 2 инверт.</translation>
    </message>
    <message>
        <source>Alarm 2 On</source>
        <translation>Сигнализация 2 вкл.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>All Probe</source>
        <translation>Весь ПЭП</translation>
    </message>
    <message>
        <source>All elements are de-activated.</source>
        <translation>Все элементы отключены.</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>По алфавиту</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Алюминий</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Амплитуда</translation>
    </message>
    <message>
        <source>Amplitude Mode</source>
        <translation>Режим амплитуды</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Angles not in same quadrant.</source>
        <translation>Углы не в одном квадранте.</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>Угловая</translation>
    </message>
    <message>
        <source>Angular Box</source>
        <translation>Угловая рамка</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Auto: 1:2</source>
        <translation>Авто: 1:2</translation>
    </message>
    <message>
        <source>Auto: 5.0 MHz</source>
        <translation>Авто: 5.0 МГц</translation>
    </message>
    <message>
        <source>Auto: Mid (2.1-9.1 MHz)</source>
        <translation>Авто: средний (2.1-9.1 МГц)</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>Автомат.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Усреднение</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>Осевой</translation>
    </message>
    <message>
        <source>Axial Concave</source>
        <translation>Осевой вогнутый</translation>
    </message>
    <message>
        <source>Axial Convex</source>
        <translation>Осевой выпуклый</translation>
    </message>
    <message>
        <source>B-scan</source>
        <translation>B-Scan</translation>
    </message>
    <message>
        <source>B-scan Corrected</source>
        <translation>Скорректированный B-Scan</translation>
    </message>
    <message>
        <source>Back Wall</source>
        <translation>Донный сигнал</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Базовый</translation>
    </message>
    <message>
        <source>Beam View</source>
        <translation>Вид луча</translation>
    </message>
    <message>
        <source>Beam exit point outside wedge.</source>
        <translation>Точка выхода луча вне призмы.</translation>
    </message>
    <message>
        <source>Beam reflected back into wedge.</source>
        <translation>Луч отражается обратно в призму.</translation>
    </message>
    <message>
        <source>Berylium</source>
        <translation>Бериллий</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Низ</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Внизу слева</translation>
    </message>
    <message>
        <source>Bottom Left Column</source>
        <translation>Столбец внизу слева</translation>
    </message>
    <message>
        <source>Bottom Left Row</source>
        <translation>Строка внизу слева</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Внизу справа</translation>
    </message>
    <message>
        <source>Bottom Right Column</source>
        <translation>Столбец внизу справа</translation>
    </message>
    <message>
        <source>Bottom Right Row</source>
        <translation>Строка внизу справа</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Снизу-слева</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Снизу-справа</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Латунь</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>Широкий (0.2-20.0 МГц)</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Бронза</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Коричневый</translation>
    </message>
    <message>
        <source>C-scan</source>
        <translation>C-Scan</translation>
    </message>
    <message>
        <source>CGSB</source>
        <translation>CGSB</translation>
    </message>
    <message>
        <source>CNSC</source>
        <translation>CNSC</translation>
    </message>
    <message>
        <source>CSV File</source>
        <translation>Файл CSV</translation>
    </message>
    <message>
        <source>CSWIP</source>
        <translation>CSWIP</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Кадмий</translation>
    </message>
    <message>
        <source>Calden</source>
        <translation>Calden</translation>
    </message>
    <message>
        <source>Cartesian</source>
        <translation>Декартова</translation>
    </message>
    <message>
        <source>Cartesian Extractor</source>
        <translation>Декартово извлечение</translation>
    </message>
    <message>
        <source>Ch. A RX</source>
        <translation>Кан. A прм.</translation>
    </message>
    <message>
        <source>Ch. A TX/RX</source>
        <translation>Кан. A изл./прм.</translation>
    </message>
    <message>
        <source>Ch. B RX</source>
        <translation>Кан. B прм.</translation>
    </message>
    <message>
        <source>Ch. B TX/RX</source>
        <translation>Кан. B изл./прм.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Зарядка</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Круглый</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>По окружности</translation>
    </message>
    <message>
        <source>Circumference Concave</source>
        <translation>По окружности, вогнутый</translation>
    </message>
    <message>
        <source>Circumference Convex</source>
        <translation>По окружности, выпуклый</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Constant Depth</source>
        <translation>Постоянная глубина</translation>
    </message>
    <message>
        <source>Constant Offset</source>
        <translation>Постоянное смещение</translation>
    </message>
    <message>
        <source>Constant Path</source>
        <translation>Постоянный путь</translation>
    </message>
    <message>
        <source>Constant dB</source>
        <translation>Постоянные дБ</translation>
    </message>
    <message>
        <source>Conventional</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Convex limits reached.</source>
        <translation>Достигнуты пределы выпуклости.</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Медь</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>Копировать в</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Скорректированный</translation>
    </message>
    <message>
        <source>Corrected Box</source>
        <translation>Скорректированная рамка</translation>
    </message>
    <message>
        <source>Corrected Cumul Frame</source>
        <translation>Скорректированный накопленный кадр</translation>
    </message>
    <message>
        <source>Cross hair</source>
        <translation>Перекрестие</translation>
    </message>
    <message>
        <source>Cumul FL</source>
        <translation>Накопленный ФЗ</translation>
    </message>
    <message>
        <source>Cumul Frame</source>
        <translation>Накопленный кадр</translation>
    </message>
    <message>
        <source>Cumul Sample</source>
        <translation>Накопленный отсчёт</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Курсор</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Custom U/J</source>
        <translation>Пользовательская U/J</translation>
    </message>
    <message>
        <source>Custom V/Bevel</source>
        <translation>Пользовательская V/со скосом</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Пользовательский...</translation>
    </message>
    <message>
        <source>Cut angle sides equal.</source>
        <translation>Стороны угла реза равны.</translation>
    </message>
    <message>
        <source>D-scan</source>
        <translation>D-Scan</translation>
    </message>
    <message>
        <source>DAC</source>
        <translation>DAC</translation>
    </message>
    <message>
        <source>DAC Cursor</source>
        <translation>Курсор DAC</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>Пост. ток</translation>
    </message>
    <message>
        <source>DD-MM-YY</source>
        <translation>ДД-ММ-ГГ</translation>
    </message>
    <message>
        <source>DGS</source>
        <translation>DGS</translation>
    </message>
    <message>
        <source>DGS Cursor</source>
        <translation>Курсор DGS</translation>
    </message>
    <message>
        <source>DS</source>
        <translation>DS</translation>
    </message>
    <message>
        <source>DSC</source>
        <translation>DSC</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Date Stamped</source>
        <translation>С отметкой даты</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Dependency Forwarder</source>
        <translation>Передатчик зависимостей</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>Depth Mode</source>
        <translation>Режим глубины</translation>
    </message>
    <message>
        <source>Depth SDH</source>
        <translation>Глубина БЦО</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>Дифференциальный</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Разрядка</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Double U</source>
        <translation>Двойная U</translation>
    </message>
    <message>
        <source>Double V</source>
        <translation>Двойная V</translation>
    </message>
    <message>
        <source>Down Stream</source>
        <translation>Вниз по потоку</translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation>Вниз по потоку</translation>
    </message>
    <message>
        <source>Dual Crystal</source>
        <translation>Раздельно-совмещённый</translation>
    </message>
    <message>
        <source>E-E</source>
        <translation>E-E</translation>
    </message>
    <message>
        <source>EN-473</source>
        <translation>EN-473</translation>
    </message>
    <message>
        <source>ERS</source>
        <translation>ERS</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Восток</translation>
    </message>
    <message>
        <source>Element outside wedge.</source>
        <translation>Элемент вне призмы.</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Эмулятор</translation>
    </message>
    <message>
        <source>Encoded B-scan</source>
        <translation>B-Scan с энкодером</translation>
    </message>
    <message>
        <source>Encoded C-scan</source>
        <translation>C-Scan с энкодером</translation>
    </message>
    <message>
        <source>Encoded D-scan</source>
        <translation>D-Scan с энкодером</translation>
    </message>
    <message>
        <source>Encoded End</source>
        <translation>Вид с торца с энкодером</translation>
    </message>
    <message>
        <source>Encoded TOFD</source>
        <translation>TOFD с энкодером</translation>
    </message>
    <message>
        <source>Encoded Top</source>
        <translation>Вид сверху с энкодером</translation>
    </message>
    <message>
        <source>Encoder Stamped</source>
        <translation>С отметкой энкодера</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Торец</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>F-F</source>
        <translation>F-F</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>Лицом к лицу</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Путь к файлу</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Фильтрованный</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Плоская</translation>
    </message>
    <message>
        <source>Flat Bottom Hole</source>
        <translation>Плоскодонное отверстие</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>Фокальный закон</translation>
    </message>
    <message>
        <source>Focus behind wedge offset.</source>
        <translation>Фокус за смещением призмы.</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Передний план</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Кадр</translation>
    </message>
    <message>
        <source>Frame Extractor</source>
        <translation>Извлечение кадра</translation>
    </message>
    <message>
        <source>Frame Object</source>
        <translation>Объект кадра</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Произвольная</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Полное</translation>
    </message>
    <message>
        <source>Full Path</source>
        <translation>Полный путь</translation>
    </message>
    <message>
        <source>Full Time</source>
        <translation>Полное время</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Полностью заряжен</translation>
    </message>
    <message>
        <source>Function received invalid arguments.</source>
        <translation>Функция получила недопустимые аргументы.</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Строб</translation>
    </message>
    <message>
        <source>Gate Alarm 1</source>
        <translation>Сигнализация строба 1</translation>
    </message>
    <message>
        <source>Gate Alarm 2</source>
        <translation>Сигнализация строба 2</translation>
    </message>
    <message>
        <source>Geometry View</source>
        <translation>Вид геометрии</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Glass (plate)</source>
        <translation>Стекло (пластина)</translation>
    </message>
    <message>
        <source>Glycerine</source>
        <translation>Глицерин</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>Graphite/Epoxy</source>
        <translation>Графит/эпоксид</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Grid Position</source>
        <translation>Положение сетки</translation>
    </message>
    <message>
        <source>Half Path</source>
        <translation>Половина пути</translation>
    </message>
    <message>
        <source>Half Time</source>
        <translation>Половина времени</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Оборудование</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрыто</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation>Высокий (4.25-19.0 МГц)</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Высокий контраст</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Horizontal Left</source>
        <translation>Горизонтально влево</translation>
    </message>
    <message>
        <source>Horizontal Right</source>
        <translation>Горизонтально вправо</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>Гиперболическая</translation>
    </message>
    <message>
        <source>IFT Gate</source>
        <translation>Строб IFT</translation>
    </message>
    <message>
        <source>IIW A2</source>
        <translation>IIW A2</translation>
    </message>
    <message>
        <source>IIW-Type 1</source>
        <translation>IIW, тип 1</translation>
    </message>
    <message>
        <source>IIW-Type 2</source>
        <translation>IIW, тип 2</translation>
    </message>
    <message>
        <source>IOW Beam Profile</source>
        <translation>Профиль луча IOW</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Файлы изображений</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Дюймовая</translation>
    </message>
    <message>
        <source>Inconel</source>
        <translation>Инконель</translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation>Инкрементный</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индексация</translation>
    </message>
    <message>
        <source>Index Encoder</source>
        <translation>Энкодер индексации</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Inside Pipe</source>
        <translation>Внутри трубы</translation>
    </message>
    <message>
        <source>Inspection3D</source>
        <translation>3D-контроль</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Внутренний</translation>
    </message>
    <message>
        <source>Invalid focalisation for scan.</source>
        <translation>Недопустимая фокусировка для сканирования.</translation>
    </message>
    <message>
        <source>Invalid scan type.</source>
        <translation>Недопустимый тип сканирования.</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Железо</translation>
    </message>
    <message>
        <source>Iron, cast</source>
        <translation>Чугун</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>JSNDI</source>
        <translation>JSNDI</translation>
    </message>
    <message>
        <source>K1 EN12223</source>
        <translation>K1 EN12223</translation>
    </message>
    <message>
        <source>K2 EN 27963/ISO 7963</source>
        <translation>K2 EN 27963/ISO 7963</translation>
    </message>
    <message>
        <source>Keep Max</source>
        <translation>Удерживать максимум</translation>
    </message>
    <message>
        <source>L-scan</source>
        <translation>L-Scan</translation>
    </message>
    <message>
        <source>LW Velocity</source>
        <translation>Скорость L-волны</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Большой</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Свинец</translation>
    </message>
    <message>
        <source>Leading Flank</source>
        <translation>Передний фронт</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Лист</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Level I</source>
        <translation>Уровень I</translation>
    </message>
    <message>
        <source>Level II</source>
        <translation>Уровень II</translation>
    </message>
    <message>
        <source>Level III</source>
        <translation>Уровень III</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Линейное</translation>
    </message>
    <message>
        <source>Linear Fast</source>
        <translation>Линейное быстрое</translation>
    </message>
    <message>
        <source>Linear Medium</source>
        <translation>Линейное среднее</translation>
    </message>
    <message>
        <source>Linear P&amp;C</source>
        <translation>Линейное разд.</translation>
    </message>
    <message>
        <source>Linear PE</source>
        <translation>Линейное совм.</translation>
    </message>
    <message>
        <source>Linear Slow</source>
        <translation>Линейное медленное</translation>
    </message>
    <message>
        <source>Linear element mismatch.</source>
        <translation>Несоответствие линейных элементов.</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Длинный</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>Низкий (0.24-7.3 МГц)</translation>
    </message>
    <message>
        <source>MM-DD-YY</source>
        <translation>ММ-ДД-ГГ</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Магний</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Ведущий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>Объединённый C-Scan</translation>
    </message>
    <message>
        <source>Merged C-Scan Encoded</source>
        <translation>Объединённый C-Scan с энкодером</translation>
    </message>
    <message>
        <source>Merged End</source>
        <translation>Объединённый вид с торца</translation>
    </message>
    <message>
        <source>Merged End Encoded</source>
        <translation>Объединённый вид с торца с энкодером</translation>
    </message>
    <message>
        <source>Merged Side</source>
        <translation>Объединённый вид сбоку</translation>
    </message>
    <message>
        <source>Merged Top</source>
        <translation>Объединённый вид сверху</translation>
    </message>
    <message>
        <source>Merged Top Encoded</source>
        <translation>Объединённый вид сверху с энкодером</translation>
    </message>
    <message>
        <source>Metal Path</source>
        <translation>Путь в металле</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Метрическая</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>Средний (2.1-9.1 МГц)</translation>
    </message>
    <message>
        <source>Mini IIW-2</source>
        <translation>Mini IIW-2</translation>
    </message>
    <message>
        <source>Mini Resolution</source>
        <translation>Мини-разрешение</translation>
    </message>
    <message>
        <source>Mirel 16:128</source>
        <translation>Mirel 16:128</translation>
    </message>
    <message>
        <source>Mirel 16:64</source>
        <translation>Mirel 16:64</translation>
    </message>
    <message>
        <source>Mismatch between focus point and beam exit point.</source>
        <translation>Несоответствие точки фокуса и точки выхода луча.</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Одноэл.</translation>
    </message>
    <message>
        <source>Mono Circular</source>
        <translation>Одноэл. круглый</translation>
    </message>
    <message>
        <source>Mono P&amp;C</source>
        <translation>Одноэл. разд.</translation>
    </message>
    <message>
        <source>Mono PE</source>
        <translation>Одноэл. совм.</translation>
    </message>
    <message>
        <source>Mono Square</source>
        <translation>Одноэл. квадратный</translation>
    </message>
    <message>
        <source>Mono, Full Rectified</source>
        <translation>Одноэл., полное выпрямление</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Переместить в</translation>
    </message>
    <message>
        <source>Navships Test</source>
        <translation>Тест Navships</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Отрицательный</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Никель</translation>
    </message>
    <message>
        <source>No TOFD</source>
        <translation>Без TOFD</translation>
    </message>
    <message>
        <source>No TOFD, Full Rectified</source>
        <translation>Без TOFD, полное выпрямление</translation>
    </message>
    <message>
        <source>No Type</source>
        <translation>Без типа</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>No interface</source>
        <translation>Нет границы раздела</translation>
    </message>
    <message>
        <source>No probes for scan.</source>
        <translation>Нет ПЭП для сканирования.</translation>
    </message>
    <message>
        <source>No solution found.</source>
        <translation>Решение не найдено.</translation>
    </message>
    <message>
        <source>Non-corrected S-scan</source>
        <translation>Нескорректированный S-Scan</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Север</translation>
    </message>
    <message>
        <source>Numerical</source>
        <translation>Числовой</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Outside Pipe</source>
        <translation>Снаружи трубы</translation>
    </message>
    <message>
        <source>Overall View</source>
        <translation>Общий вид</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>P1 - Mono Circular Ch. A TX/RX</source>
        <translation>P1 - одноэл. круглый кан. A изл./прм.</translation>
    </message>
    <message>
        <source>P1 - Mono Square Ch. A TX/RX</source>
        <translation>P1 - одноэл. квадратный кан. A изл./прм.</translation>
    </message>
    <message>
        <source>P1 - Phased-Array 1D</source>
        <translation>P1 - ФР 1D</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>ФР</translation>
    </message>
    <message>
        <source>PA Probe</source>
        <translation>ПЭП с ФР</translation>
    </message>
    <message>
        <source>PA, Full Rectified</source>
        <translation>ФР, полное выпрямление</translation>
    </message>
    <message>
        <source>PA, Full Rectified with Wedge</source>
        <translation>ФР, полное выпрямление с призмой</translation>
    </message>
    <message>
        <source>PA/UT</source>
        <translation>ФР/УЗК</translation>
    </message>
    <message>
        <source>PCN</source>
        <translation>PCN</translation>
    </message>
    <message>
        <source>PRF</source>
        <translation>PRF</translation>
    </message>
    <message>
        <source>Param Group</source>
        <translation>Группа параметров</translation>
    </message>
    <message>
        <source>Param List</source>
        <translation>Список параметров</translation>
    </message>
    <message>
        <source>Part Reference</source>
        <translation>Опорная точка детали</translation>
    </message>
    <message>
        <source>Part View</source>
        <translation>Вид детали</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Частичный</translation>
    </message>
    <message>
        <source>Path Mode</source>
        <translation>Режим пути</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Пик</translation>
    </message>
    <message>
        <source>PeakHold</source>
        <translation>Удержание пика</translation>
    </message>
    <message>
        <source>Pending Charge</source>
        <translation>Ожидание зарядки</translation>
    </message>
    <message>
        <source>Pending Discharge</source>
        <translation>Ожидание разрядки</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Проценты</translation>
    </message>
    <message>
        <source>Phased Array</source>
        <translation>Фазированная решётка</translation>
    </message>
    <message>
        <source>Phased-Array</source>
        <translation>Фазированная решётка</translation>
    </message>
    <message>
        <source>Phased-Array 1D</source>
        <translation>ФР 1D</translation>
    </message>
    <message>
        <source>Phased-Array 2D</source>
        <translation>ФР 2D</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <source>Plan View</source>
        <translation>Вид в плане</translation>
    </message>
    <message>
        <source>Planar</source>
        <translation>Плоский</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Пластина</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Положительный</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>ПЭП</translation>
    </message>
    <message>
        <source>Probe View</source>
        <translation>Вид ПЭП</translation>
    </message>
    <message>
        <source>Probe spacing must be smaller than the diameter.</source>
        <translation>Расстояние между ПЭП должно быть меньше диаметра.</translation>
    </message>
    <message>
        <source>Probe1d</source>
        <translation>ПЭП 1D</translation>
    </message>
    <message>
        <source>Probe2d</source>
        <translation>ПЭП 2D</translation>
    </message>
    <message>
        <source>ProbeMono</source>
        <translation>Одноэлементный ПЭП</translation>
    </message>
    <message>
        <source>ProbeMonoCircular</source>
        <translation>Одноэлементный круглый ПЭП</translation>
    </message>
    <message>
        <source>Pulse Trig</source>
        <translation>Запуск по импульсу</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Quadrature</source>
        <translation>Квадратурный</translation>
    </message>
    <message>
        <source>RX Delay Histogram</source>
        <translation>Гистограмма задержек приёма</translation>
    </message>
    <message>
        <source>RX side</source>
        <translation>Сторона приёма</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Record State</source>
        <translation>Состояние записи</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Прямоугольный</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Ref</source>
        <translation>Опорн.</translation>
    </message>
    <message>
        <source>Ref. A-Scan</source>
        <translation>Опорный A-Scan</translation>
    </message>
    <message>
        <source>Reject State</source>
        <translation>Состояние отсечки</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Удалённо</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>RunTime-Input</source>
        <translation>Ввод при выполнении</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>Выполнение</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>S/L-scan</source>
        <translation>S/L-Scan</translation>
    </message>
    <message>
        <source>S1 - Sectorial PE Gain</source>
        <translation>S1 - секторное совм., усиление</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>SW Velocity</source>
        <translation>Скорость T-волны</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканирование</translation>
    </message>
    <message>
        <source>Scan &amp; Index Axes</source>
        <translation>Оси сканирования и индексации</translation>
    </message>
    <message>
        <source>Scan Axis Only</source>
        <translation>Только ось сканирования</translation>
    </message>
    <message>
        <source>Scan Encoder</source>
        <translation>Энкодер сканирования</translation>
    </message>
    <message>
        <source>Scan Trig</source>
        <translation>Запуск по сканированию</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Прокрутка</translation>
    </message>
    <message>
        <source>Scrolling B-scan</source>
        <translation>Прокручиваемый B-Scan</translation>
    </message>
    <message>
        <source>Scrolling C-scan</source>
        <translation>Прокручиваемый C-Scan</translation>
    </message>
    <message>
        <source>Scrolling D-scan</source>
        <translation>Прокручиваемый D-Scan</translation>
    </message>
    <message>
        <source>Scrolling End</source>
        <translation>Прокручиваемый вид с торца</translation>
    </message>
    <message>
        <source>Scrolling TOFD</source>
        <translation>Прокручиваемый TOFD</translation>
    </message>
    <message>
        <source>Scrolling Thickness B-Scan</source>
        <translation>Прокручиваемый B-Scan толщины</translation>
    </message>
    <message>
        <source>Scrolling Top</source>
        <translation>Прокручиваемый вид сверху</translation>
    </message>
    <message>
        <source>Sectorial</source>
        <translation>Секторное</translation>
    </message>
    <message>
        <source>Sectorial P&amp;C</source>
        <translation>Секторное разд.</translation>
    </message>
    <message>
        <source>Sectorial PE</source>
        <translation>Секторное совм.</translation>
    </message>
    <message>
        <source>Sensitivity Curve</source>
        <translation>Кривая чувствительности</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Короткий</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Сбоку</translation>
    </message>
    <message>
        <source>Side Drilled Hole</source>
        <translation>Боковое цилиндрическое отверстие</translation>
    </message>
    <message>
        <source>Sider</source>
        <translation>Рядом</translation>
    </message>
    <message>
        <source>Siders</source>
        <translation>Рядом</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебро</translation>
    </message>
    <message>
        <source>Single U</source>
        <translation>Одинарная U</translation>
    </message>
    <message>
        <source>Single V</source>
        <translation>Одинарная V</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Словацкий</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Малый</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Сглаженный</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Юг</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Размах</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Spherical Shaped Hole</source>
        <translation>Сферическое отверстие</translation>
    </message>
    <message>
        <source>Spike</source>
        <translation>Ударный</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Пятна</translation>
    </message>
    <message>
        <source>Square-Wave</source>
        <translation>Прямоуг. импульс</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>Наложение</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Сталь</translation>
    </message>
    <message>
        <source>Steel, 1020</source>
        <translation>Сталь, 1020</translation>
    </message>
    <message>
        <source>Steel, 1095</source>
        <translation>Сталь, 1095</translation>
    </message>
    <message>
        <source>Steel, 302</source>
        <translation>Сталь, 302</translation>
    </message>
    <message>
        <source>Steel, 347</source>
        <translation>Сталь, 347</translation>
    </message>
    <message>
        <source>Steel, 410</source>
        <translation>Сталь, 410</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Suppressive</source>
        <translation>Подавляющий</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <source>TCG Calibration Curve</source>
        <translation>Калибровочная кривая TCG</translation>
    </message>
    <message>
        <source>TCG Cursor</source>
        <translation>Курсор TCG</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>ПЭП TOFD должны быть установлены на призмы.</translation>
    </message>
    <message>
        <source>TX Delay Histogram</source>
        <translation>Гистограмма задержек излучения</translation>
    </message>
    <message>
        <source>TX side</source>
        <translation>Сторона излучения</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>B-Scan толщины</translation>
    </message>
    <message>
        <source>Time Based</source>
        <translation>По времени</translation>
    </message>
    <message>
        <source>Tipsy Step</source>
        <translation>Наклонный шаг</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>Титан</translation>
    </message>
    <message>
        <source>Too few activated elements for linear scan.</source>
        <translation>Слишком мало активных элементов для линейного сканирования.</translation>
    </message>
    <message>
        <source>Too many activated elements for linear scan.</source>
        <translation>Слишком много активных элементов для линейного сканирования.</translation>
    </message>
    <message>
        <source>Too many elements.</source>
        <translation>Слишком много элементов.</translation>
    </message>
    <message>
        <source>Too many focal laws.</source>
        <translation>Слишком много фокальных законов.</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Верх</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Вверху слева</translation>
    </message>
    <message>
        <source>Top Left Row</source>
        <translation>Строка вверху слева</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Вверху справа</translation>
    </message>
    <message>
        <source>Top Right Column</source>
        <translation>Столбец вверху справа</translation>
    </message>
    <message>
        <source>Top Right Row</source>
        <translation>Строка вверху справа</translation>
    </message>
    <message>
        <source>Top left Column</source>
        <translation>Столбец вверху слева</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Сверху-слева</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Сверху-справа</translation>
    </message>
    <message>
        <source>Trundler 2</source>
        <translation>Тележка 2</translation>
    </message>
    <message>
        <source>Two wedges are incompatible.</source>
        <translation>Две призмы несовместимы.</translation>
    </message>
    <message>
        <source>Type MAB Mini Angle Beam</source>
        <translation>Тип MAB, мини-блок для наклонного луча</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>УЗК</translation>
    </message>
    <message>
        <source>UT Probe</source>
        <translation>ПЭП УЗК</translation>
    </message>
    <message>
        <source>Unipolar+</source>
        <translation>Однополярный+</translation>
    </message>
    <message>
        <source>Unipolar-</source>
        <translation>Однополярный-</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Up Stream</source>
        <translation>Вверх по потоку</translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation>Вверх по потоку</translation>
    </message>
    <message>
        <source>V1/5 (A2) Calibration</source>
        <translation>Калибровка V1/5 (A2)</translation>
    </message>
    <message>
        <source>V2 (A4) Calibration</source>
        <translation>Калибровка V2 (A4)</translation>
    </message>
    <message>
        <source>VW</source>
        <translation>VW</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Vertical Bottom</source>
        <translation>Вертикально вниз</translation>
    </message>
    <message>
        <source>Vertical Top</source>
        <translation>Вертикально вверх</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Визуальный</translation>
    </message>
    <message>
        <source>Visual+remote</source>
        <translation>Визуальный + удалённый</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Призма</translation>
    </message>
    <message>
        <source>Wedge Delay Curve</source>
        <translation>Кривая задержки в призме</translation>
    </message>
    <message>
        <source>Wedge Reference</source>
        <translation>Опорная точка призмы</translation>
    </message>
    <message>
        <source>Wedge View</source>
        <translation>Вид призмы</translation>
    </message>
    <message>
        <source>Wedge length must be smaller than the diameter.</source>
        <translation>Длина призмы должна быть меньше диаметра.</translation>
    </message>
    <message>
        <source>Wedge width must be smaller than the diameter.</source>
        <translation>Ширина призмы должна быть меньше диаметра.</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Запад</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Колесо</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Широкий</translation>
    </message>
    <message>
        <source>Wider</source>
        <translation>Шире</translation>
    </message>
    <message>
        <source>Widest</source>
        <translation>Самый широкий</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>YY-MM-DD</source>
        <translation>ГГ-ММ-ДД</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Цинк</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Цирконий</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>дБ</translation>
    </message>
    <message>
        <source>db</source>
        <translation>дБ</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>отладка</translation>
    </message>
    <message>
        <source>emu-mirel16128</source>
        <translation>emu-mirel16128</translation>
    </message>
    <message>
        <source>emu-mirel1664</source>
        <translation>emu-mirel1664</translation>
    </message>
    <message>
        <source>emu-mirel32128</source>
        <translation>emu-mirel32128</translation>
    </message>
    <message>
        <source>emu-pelsor</source>
        <translation>emu-pelsor</translation>
    </message>
    <message>
        <source>extended</source>
        <translation>расширенный</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>обычный</translation>
    </message>
    <message>
        <source>over 16</source>
        <translation>по 16</translation>
    </message>
    <message>
        <source>over 2</source>
        <translation>по 2</translation>
    </message>
    <message>
        <source>over 32</source>
        <translation>по 32</translation>
    </message>
    <message>
        <source>over 4</source>
        <translation>по 4</translation>
    </message>
    <message>
        <source>over 8</source>
        <translation>по 8</translation>
    </message>
    <message>
        <source>replacement</source>
        <translation>замена</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>un-typed Param</source>
        <translation>нетипизированный параметр</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>utcfg</source>
        <translation>utcfg</translation>
    </message>
    <message>
        <source>utdata</source>
        <translation>utdata</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
</context>
<context>
    <name>Parameter::A</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTCalStatus</name>
    <message>
        <source>ADDT (API 5UE) Cal Status</source>
        <translation>Статус калибр. ADDT (API 5UE)</translation>
    </message>
    <message>
        <source>ADDT Cal Status</source>
        <translation>Статус калибр. ADDT</translation>
    </message>
    <message>
        <source>Calibration status of the ADDT (API 5UE).</source>
        <translation>Статус калибровки ADDT (API 5UE).</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthCalculated</name>
    <message>
        <source>Calculated Depth</source>
        <translation>Расчётная глубина</translation>
    </message>
    <message>
        <source>Depth calculated using API 5UE ADDT method.</source>
        <translation>Глубина, рассчитанная методом ADDT по API 5UE.</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthReferencel</name>
    <message>
        <source>Depth Reference (Dr)</source>
        <translation>Опорная глубина (Dr)</translation>
    </message>
    <message>
        <source>Depth of Reference (Dr)</source>
        <translation>Глубина опорного отражателя (Dr)</translation>
    </message>
    <message>
        <source>Depth of reference indicator</source>
        <translation>Глубина опорного индикатора</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTKFactor</name>
    <message>
        <source>A derived factor for calculating depth in API 5UE ADDT methdo.</source>
        <translation>Производный коэффициент для расчёта глубины методом ADDT по API 5UE.</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>Коэффициент K</translation>
    </message>
</context>
<context>
    <name>Parameter::AScanDisplayRange</name>
    <message>
        <source>Ampl. Range</source>
        <translation>Диапазон ампл.</translation>
    </message>
    <message>
        <source>Amplitude Display Range</source>
        <translation>Диапазон отображения амплитуды</translation>
    </message>
    <message>
        <source>Maximum Amplitude value displayed.</source>
        <translation>Максимальное отображаемое значение амплитуды.</translation>
    </message>
</context>
<context>
    <name>Parameter::AcquisitionFreqSelect</name>
    <message>
        <source>Acq. Freq.</source>
        <translation>Частота дискр.</translation>
    </message>
    <message>
        <source>Acquisition Frequency</source>
        <translation>Частота дискретизации</translation>
    </message>
    <message>
        <source>Changes the precision of beamforming and sample rate of A-scan data. This will affect the accuracy of sizing and depth indications.</source>
        <translation>Изменяет точность формирования луча и частоту дискретизации данных A-Scan. Это влияет на точность оценки размеров и показаний глубины.</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivateStraightening</name>
    <message>
        <source>Activate Straightening</source>
        <translation>Включить выпрямление</translation>
    </message>
    <message>
        <source>Activate the straightening feature. The straightened data is shown in the TOFD view.</source>
        <translation>Включить функцию выпрямления. Выпрямленные данные показываются в виде TOFD.</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivatedElements</name>
    <message>
        <source>Nb Active Elmt</source>
        <translation>Кол-во акт. элем.</translation>
    </message>
    <message>
        <source>Number of active elements used to create each beam in L-scan. Active elements sweep along array.</source>
        <translation>Число активных элементов, формирующих каждый луч в L-Scan. Активная апертура перемещается вдоль решётки.</translation>
    </message>
</context>
<context>
    <name>Parameter::Active</name>
    <message>
        <source>Enable Time-Corrected Gain.</source>
        <translation>Включить временную регулировку усиления (TCG).</translation>
    </message>
    <message>
        <source>TCG Curves</source>
        <translation>Кривые TCG</translation>
    </message>
</context>
<context>
    <name>Parameter::AdaptFollowPeak</name>
    <message>
        <source>Gate Adaptative Follow Peak</source>
        <translation>Адаптивное следование строба за пиком</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal.</source>
        <translation>Если включено, строб пытается переместиться на пиковый сигнал.</translation>
    </message>
</context>
<context>
    <name>Parameter::Amplitude</name>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
</context>
<context>
    <name>Parameter::AnalysisReplayFrameRate</name>
    <message>
        <source>Frame rate used when replaying a UTDATA file.</source>
        <translation>Частота кадров при воспроизведении файла UTDATA.</translation>
    </message>
    <message>
        <source>Replay Frame Rate</source>
        <translation>Частота кадров воспроизведения</translation>
    </message>
</context>
<context>
    <name>Parameter::Angle</name>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>%1 Angle</source>
        <translation>Угол %1</translation>
    </message>
    <message>
        <source>%1 Bevel Angle</source>
        <translation>Угол скоса кромки %1</translation>
    </message>
    <message>
        <source>Bevel angle calculated from root gap side.</source>
        <translation>Угол скоса кромки, отсчитываемый со стороны зазора в корне.</translation>
    </message>
</context>
<context>
    <name>Parameter::AngularResolution</name>
    <message>
        <source>Angular resolution. Defines the step between each angle.</source>
        <translation>Угловое разрешение. Задаёт шаг между углами.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationAmplAbsolute</name>
    <message>
        <source>Absolute Logic</source>
        <translation>Абсолютная логика</translation>
    </message>
    <message>
        <source>Process all amplitudes as absolute (positive).</source>
        <translation>Обрабатывать все амплитуды по модулю (как положительные).</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDbInverted</name>
    <message>
        <source>Invert dB defect detection logic.</source>
        <translation>Инвертировать логику обнаружения дефектов в дБ.</translation>
    </message>
    <message>
        <source>Invert logic</source>
        <translation>Инвертировать логику</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDefectDetectMode</name>
    <message>
        <source>Defect Detect Mode</source>
        <translation>Режим обнар. дефектов</translation>
    </message>
    <message>
        <source>Defect Detection Mode</source>
        <translation>Режим обнаружения дефектов</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationThresholdAmpl</name>
    <message>
        <source>%1 Amplitude</source>
        <translation>Амплитуда: %1</translation>
    </message>
    <message>
        <source>Choose the annotation's %1 amplitude.</source>
        <translation>Выберите амплитуду аннотации: %1.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationThresholdDepth</name>
    <message>
        <source>%1 Depth</source>
        <translation>Глубина: %1</translation>
    </message>
    <message>
        <source>Choose the annotation's %1 depth.</source>
        <translation>Выберите глубину аннотации: %1.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationdbAtt</name>
    <message>
        <source>Choose the dB attenuation.</source>
        <translation>Выберите ослабление в дБ.</translation>
    </message>
    <message>
        <source>dB attenuation</source>
        <translation>Ослабление, дБ</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationsInfo</name>
    <message>
        <source>Annotations Info</source>
        <translation>Сведения об аннотациях</translation>
    </message>
    <message>
        <source>Insert the position of annotations into the report.</source>
        <translation>Вставить положение аннотаций в отчёт.</translation>
    </message>
</context>
<context>
    <name>Parameter::AspectRatioModeToggle</name>
    <message>
        <source>Fixed aspect ratio</source>
        <translation>Фиксированные пропорции</translation>
    </message>
    <message>
        <source>Toggle between fixed aspect ratio and scaled aspect ratio.</source>
        <translation>Переключение между фиксированными и масштабируемыми пропорциями.</translation>
    </message>
</context>
<context>
    <name>Parameter::AutoHideMenus</name>
    <message>
        <source>Auto-Hide Menus</source>
        <translation>Автоскрытие меню</translation>
    </message>
    <message>
        <source>Hide the menu panel when ultrasonic views are shown.</source>
        <translation>Скрывать панель меню, когда показаны ультразвуковые виды.</translation>
    </message>
</context>
<context>
    <name>Parameter::Averaging</name>
    <message>
        <source>Averaging</source>
        <translation>Усреднение</translation>
    </message>
    <message>
        <source>Number of A-Scan waveforms used for averaging.</source>
        <translation>Число сигналов A-Scan для усреднения.</translation>
    </message>
    <message>
        <source>Signal Averaging</source>
        <translation>Усреднение сигнала</translation>
    </message>
</context>
<context>
    <name>Parameter::Axis</name>
    <message>
        <source>Axis</source>
        <translation>Ось</translation>
    </message>
    <message>
        <source>The axis represented by this ruler.</source>
        <translation>Ось, которую представляет эта линейка.</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisDisplay</name>
    <message>
        <source>XYZ Axis</source>
        <translation>Оси XYZ</translation>
    </message>
    <message>
        <source>Enable axis display.</source>
        <translation>Включить отображение осей.</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisName</name>
    <message>
        <source>%1 Axis Name</source>
        <translation>Имя оси %1</translation>
    </message>
    <message>
        <source>The name of the %1 axis. For identification purposes only.</source>
        <translation>Имя оси %1. Только для идентификации.</translation>
    </message>
</context>
<context>
    <name>Parameter::B</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>Parameter::BackHeight</name>
    <message>
        <source>Back Height</source>
        <translation>Высота сзади</translation>
    </message>
    <message>
        <source>Height of the Side-Left corner of the wedge.</source>
        <translation>Высота левого бокового угла призмы.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDisplay</name>
    <message>
        <source>Beams</source>
        <translation>Лучи</translation>
    </message>
    <message>
        <source>Enable beam(s) display.</source>
        <translation>Включить отображение лучей.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDivergence</name>
    <message>
        <source>Beam Divergence</source>
        <translation>Расхождение луча</translation>
    </message>
    <message>
        <source>Beam divergence coefficient used by the TOFD beam representation.</source>
        <translation>Коэффициент расхождения луча для представления луча TOFD.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamExtractor</name>
    <message>
        <source>Beam</source>
        <translation>Луч</translation>
    </message>
    <message>
        <source>Number of the reference beam that will be used to calibrate the velocity.</source>
        <translation>Номер опорного луча для калибровки скорости.</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Angle of the reference beam that will be used to calibrate the velocity.</source>
        <translation>Угол опорного луча для калибровки скорости.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamId</name>
    <message>
        <source>Focal Law</source>
        <translation>Фокальный закон</translation>
    </message>
    <message>
        <source>Beam to show in 3D view representation.</source>
        <translation>Луч, показываемый в 3D-виде.</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamQty</name>
    <message>
        <source>the active elements %1 to %2, %3 to a beam, make %4 beams, more than the %5 the device takes. Use fewer active elements or more to a beam on the Scan page.</source>
        <translation>активные элементы с %1 по %2, по %3 на луч, дают %4 лучей, больше допустимых для прибора %5. Используйте меньше активных элементов или больше на луч на странице «Сканирование».</translation>
    </message>
    <message>
        <source>the scan makes %1 beams, more than the %2 the device takes. Lower the number of beams on the Scan page.</source>
        <translation>сканирование даёт %1 лучей, больше допустимых для прибора %2. Уменьшите число лучей на странице «Сканирование».</translation>
    </message>
    <message>
        <source>the angles from %1 to %2 at a resolution of %3 make %4 beams, more than the %5 the device takes. Raise the angular resolution or narrow the angles on the Scan page.</source>
        <translation>углы от %1 до %2 при разрешении %3 дают %4 лучей, больше допустимых для прибора %5. Увеличьте угловое разрешение или сузьте диапазон углов на странице «Сканирование».</translation>
    </message>
    <message>
        <source>Beam Qty.</source>
        <translation>Кол-во лучей</translation>
    </message>
    <message>
        <source>Number of Beams</source>
        <translation>Число лучей</translation>
    </message>
    <message>
        <source>Number of ultrasound beams making for your scan. Same as number of focal laws. Try to keep between 100 and 300 per scan.</source>
        <translation>Число ультразвуковых лучей сканирования; равно числу фокальных законов. Старайтесь держать от 100 до 300 на сканирование.</translation>
    </message>
</context>
<context>
    <name>Parameter::Bit</name>
    <message>
        <source>Ele. %1 Active</source>
        <translation>Элем. %1 активен</translation>
    </message>
    <message>
        <source>Element %1 Active</source>
        <translation>Элемент %1 активен</translation>
    </message>
</context>
<context>
    <name>Parameter::BondingRatioReference</name>
    <message>
        <source>Bonding Ratio Ref.</source>
        <translation>Опорн. доля склейки</translation>
    </message>
    <message>
        <source>Bonding Ratio Reference</source>
        <translation>Опорная доля склейки</translation>
    </message>
    <message>
        <source>Choose the reference of the bonding ratio.</source>
        <translation>Выберите опорный уровень доли склейки.</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomBevelWidth</name>
    <message>
        <source>Bottom Bevel Width</source>
        <translation>Ширина нижнего скоса</translation>
    </message>
    <message>
        <source>Length of bottom bevel from one side to the other, including the gap.</source>
        <translation>Длина нижнего скоса от одной стороны до другой, включая зазор.</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomRuler</name>
    <message>
        <source>Bottom Ruler</source>
        <translation>Нижняя линейка</translation>
    </message>
    <message>
        <source>Enable bottom ruler display.</source>
        <translation>Включить отображение нижней линейки.</translation>
    </message>
</context>
<context>
    <name>Parameter::BounceNbSkips</name>
    <message>
        <source>Maximum Number of Beam Reflexion in the part displayed in 3D view.</source>
        <translation>Максимальное число отражений луча в детали, отображаемое в 3D-виде.</translation>
    </message>
    <message>
        <source>Maximum Number of Bounce</source>
        <translation>Максимальное число отражений</translation>
    </message>
    <message>
        <source>Nb Bounce Max</source>
        <translation>Макс. отражений</translation>
    </message>
</context>
<context>
    <name>Parameter::BrowserFilter</name>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Only display files of the specified type.</source>
        <translation>Показывать только файлы указанного типа.</translation>
    </message>
</context>
<context>
    <name>Parameter::BrowserOrder</name>
    <message>
        <source>File sorting order</source>
        <translation>Порядок сортировки файлов</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Сортировать по</translation>
    </message>
</context>
<context>
    <name>Parameter::BucketsPerBeam</name>
    <message>
        <source>Number of Samples</source>
        <translation>Число отсчётов</translation>
    </message>
    <message>
        <source>Number of samples per A-scan. Try to keep this as low as possible by using sub-sampling.</source>
        <translation>Число отсчётов на A-Scan. Старайтесь держать его как можно меньше с помощью прореживания.</translation>
    </message>
    <message>
        <source>Sample Qty.</source>
        <translation>Кол-во отсчётов</translation>
    </message>
</context>
<context>
    <name>Parameter::C</name>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
</context>
<context>
    <name>Parameter::CalBlockSerial</name>
    <message>
        <source>Cal. Block Serial #</source>
        <translation>Серийный № калибр. блока</translation>
    </message>
    <message>
        <source>Calibration Block Serial #</source>
        <translation>Серийный № калибровочного блока</translation>
    </message>
    <message>
        <source>Serial number of the calibration block. Printed in the report.</source>
        <translation>Серийный номер калибровочного блока. Печатается в отчёте.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalBlockType</name>
    <message>
        <source>Cal. Block Type</source>
        <translation>Тип калибр. блока</translation>
    </message>
    <message>
        <source>Calibration Block Type</source>
        <translation>Тип калибровочного блока</translation>
    </message>
    <message>
        <source>Type of calibration block being used. Printed in the report.</source>
        <translation>Тип используемого калибровочного блока. Печатается в отчёте.</translation>
    </message>
</context>
<context>
    <name>Parameter::CalGain</name>
    <message>
        <source>Gain used when calibrating the TCG curves.</source>
        <translation>Усиление при калибровке кривых TCG.</translation>
    </message>
    <message>
        <source>TCG Cal Gain</source>
        <translation>Усиление калибр. TCG</translation>
    </message>
    <message>
        <source>TCG Calib Gain</source>
        <translation>Усиление калибр. TCG</translation>
    </message>
</context>
<context>
    <name>Parameter::CalStatus</name>
    <message>
        <source>Calibration status of the TCG curves.</source>
        <translation>Статус калибровки кривых TCG.</translation>
    </message>
    <message>
        <source>Indicates whether the velocity calibration is valid.</source>
        <translation>Показывает, действительна ли калибровка скорости.</translation>
    </message>
    <message>
        <source>TCG Cal Status</source>
        <translation>Статус калибр. TCG</translation>
    </message>
    <message>
        <source>Velocity Cal Status</source>
        <translation>Статус калибр. скорости</translation>
    </message>
    <message>
        <source>Velocity Calibration Status</source>
        <translation>Статус калибровки скорости</translation>
    </message>
</context>
<context>
    <name>Parameter::CalibrationType</name>
    <message>
        <source>Velocity calibration with thickness reflectors cannot be used with an angular wedge.</source>
        <translation>Калибровку скорости по отражателям толщины нельзя использовать с угловой призмой.</translation>
    </message>
    <message>
        <source>Velocity calibration with radius reflectors cannot be used without an angular wedge.</source>
        <translation>Калибровку скорости по отражателям радиуса нельзя использовать без угловой призмы.</translation>
    </message>
    <message>
        <source>Calibration Type</source>
        <translation>Тип калибровки</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the TCG calibration.</source>
        <translation>Выберите тип отражателей для калибровки TCG.</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the velocity calibration.</source>
        <translation>Выберите тип отражателей для калибровки скорости.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>Parameter::CircularRuler</name>
    <message>
        <source>Circular Ruler</source>
        <translation>Круговая линейка</translation>
    </message>
    <message>
        <source>Enable circular ruler display. N.B.: In L-scan, this cursor selects a specific beam.</source>
        <translation>Включить отображение круговой линейки. Примечание: в L-Scan этот курсор выбирает конкретный луч.</translation>
    </message>
</context>
<context>
    <name>Parameter::ClipperPowerDissipation</name>
    <message>
        <source>Power Circuit load</source>
        <translation>Нагрузка цепи питания</translation>
    </message>
</context>
<context>
    <name>Parameter::Color</name>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>The color of the cursor.</source>
        <translation>Цвет курсора.</translation>
    </message>
</context>
<context>
    <name>Parameter::Component</name>
    <message>
        <source>Component</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Identifier for the component currently being inspected. Printed in the report.</source>
        <translation>Идентификатор контролируемого компонента. Печатается в отчёте.</translation>
    </message>
</context>
<context>
    <name>Parameter::Connector</name>
    <message>
        <source>Only one probe is allowed per mono-element connector.</source>
        <translation>К одноэлементному разъёму допускается только один ПЭП.</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Подключён к</translation>
    </message>
    <message>
        <source>Probe connector ID, as written on the side of the device.</source>
        <translation>Идентификатор разъёма ПЭП, как указано на боковой стороне прибора.</translation>
    </message>
</context>
<context>
    <name>Parameter::ConstantGainSlope</name>
    <message>
        <source>Gain Increase</source>
        <translation>Прирост усиления</translation>
    </message>
    <message>
        <source>Slope of the Time Corrected Gain (TCG) curve.</source>
        <translation>Наклон кривой временной регулировки усиления (TCG).</translation>
    </message>
</context>
<context>
    <name>Parameter::ContactSurface</name>
    <message>
        <source>Contact Surface</source>
        <translation>Контактная поверхность</translation>
    </message>
    <message>
        <source>Planar, axial or circumferential wedge interface. Parallel weld on pipe = axial. Seam weld = circumferential.</source>
        <translation>Плоская, осевая или окружная контактная поверхность призмы. Продольный шов трубы = осевая. Кольцевой шов = окружная.</translation>
    </message>
</context>
<context>
    <name>Parameter::Contouring</name>
    <message>
        <source>Activates signal contouring (Rectified signal only).</source>
        <translation>Включает оконтуривание сигнала (только выпрямленный сигнал).</translation>
    </message>
    <message>
        <source>Cont. Decay Rate</source>
        <translation>Скорость спада контура</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Оконтуривание</translation>
    </message>
    <message>
        <source>Contouring amplitude decay rate (higher means steeper).</source>
        <translation>Скорость спада амплитуды контура (больше — круче).</translation>
    </message>
    <message>
        <source>Contouring decay rate</source>
        <translation>Скорость спада контура</translation>
    </message>
</context>
<context>
    <name>Parameter::CouplantName</name>
    <message>
        <source>Couplant</source>
        <translation>Контактная жидкость</translation>
    </message>
    <message>
        <source>Couplant brand and type used for this inspection. Printed in the report.</source>
        <translation>Марка и тип контактной жидкости, используемой при контроле. Печатается в отчёте.</translation>
    </message>
</context>
<context>
    <name>Parameter::CsvExportMode</name>
    <message>
        <source>CSV Export Mode</source>
        <translation>Режим экспорта CSV</translation>
    </message>
    <message>
        <source>Generate a CSV file of the Config or the Data.</source>
        <translation>Создать CSV-файл конфигурации или данных.</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorPos</name>
    <message>
        <source>%1 coordinate of the %2 cursor.</source>
        <translation>Координата %1 курсора %2.</translation>
    </message>
    <message>
        <source>Outside the part</source>
        <translation>Вне детали</translation>
    </message>
    <message>
        <source>The cursor position %1, in Cursor %2, is at an invalid position.</source>
        <translation>Положение курсора %1 в курсоре %2 недопустимо.</translation>
    </message>
    <message>
        <source>The cursor position %1, which is not yet attached to any Cursor, is at an invalid position.</source>
        <translation>Положение курсора %1, ещё не привязанное ни к одному курсору, недопустимо.</translation>
    </message>
    <message>
        <source>Surface Dist</source>
        <translation>Расст. по поверхн.</translation>
    </message>
    <message>
        <source>Y Location</source>
        <translation>Положение Y</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>Start Depth</source>
        <translation>Начальная глубина</translation>
    </message>
    <message>
        <source>Stop Depth</source>
        <translation>Конечная глубина</translation>
    </message>
    <message>
        <source>Start Surface Dist</source>
        <translation>Нач. расст. по поверхн.</translation>
    </message>
    <message>
        <source>Stop Surface Dist</source>
        <translation>Кон. расст. по поверхн.</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>Истинная глубина</translation>
    </message>
    <message>
        <source>True Start Depth</source>
        <translation>Истинная начальная глубина</translation>
    </message>
    <message>
        <source>True Stop Depth</source>
        <translation>Истинная конечная глубина</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>Фокальный закон</translation>
    </message>
    <message>
        <source>Start Focal Law</source>
        <translation>Начальный фокальный закон</translation>
    </message>
    <message>
        <source>Stop Focal Law</source>
        <translation>Конечный фокальный закон</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Enc. Index Axis</source>
        <translation>Энк. ось индексации</translation>
    </message>
    <message>
        <source>Enc. Scan Axis</source>
        <translation>Энк. ось сканирования</translation>
    </message>
    <message>
        <source>Gate Start</source>
        <translation>Начало строба</translation>
    </message>
    <message>
        <source>Gate Stop</source>
        <translation>Конец строба</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>Звуковой путь</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>Начальный путь</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>Конечный путь</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Начальный угол</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>Конечный угол</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorType</name>
    <message>
        <source>The type of cursor.</source>
        <translation>Тип курсора.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorsInfo</name>
    <message>
        <source>Cursors Info</source>
        <translation>Сведения о курсорах</translation>
    </message>
    <message>
        <source>Insert the position of cursors into the report.</source>
        <translation>Вставить положение курсоров в отчёт.</translation>
    </message>
</context>
<context>
    <name>Parameter::CustomizeWedge</name>
    <message>
        <source>Allow specification of the entire wedge geometry (only useful for 3d representation).</source>
        <translation>Разрешить задание полной геометрии призмы (нужно только для 3D-представления).</translation>
    </message>
    <message>
        <source>Customize Wedge?</source>
        <translation>Пользовательская призма?</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngle</name>
    <message>
        <source>Cut Angle</source>
        <translation>Угол призмы</translation>
    </message>
    <message>
        <source>Defines actual machined angle of the wedge, excluding roof angle.</source>
        <translation>Задаёт фактический угол обработки призмы, без угла крыши.</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngleOutput</name>
    <message>
        <source>By using this wedge, ultrasounds would not penetrate the current part (Angles, velocities or wave mode incompatible with Snell law).</source>
        <translation>С этой призмой ультразвук не проникнет в текущую деталь (углы, скорости или тип волны несовместимы с законом Снеллиуса).</translation>
    </message>
</context>
<context>
    <name>Parameter::D</name>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
</context>
<context>
    <name>Parameter::DACActive</name>
    <message>
        <source>DAC Curves</source>
        <translation>Кривые DAC</translation>
    </message>
    <message>
        <source>Enable use of Distance Amplitude Correction.</source>
        <translation>Включить коррекцию амплитуды по расстоянию (DAC).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACAlarmActive</name>
    <message>
        <source>DAC Alarm Active</source>
        <translation>Сигнализация DAC включена</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DAC curve.</source>
        <translation>Включить сигнализацию, когда пик пересекает кривую DAC.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACCalStatus</name>
    <message>
        <source>Calibration status of the DAC curves.</source>
        <translation>Статус калибровки кривых DAC.</translation>
    </message>
    <message>
        <source>DAC Cal Status</source>
        <translation>Статус калибр. DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACInfo</name>
    <message>
        <source>DAC Info</source>
        <translation>Сведения о DAC</translation>
    </message>
    <message>
        <source>Insert the DAC (Distance Amplitude Curve) details into the report (if any).</source>
        <translation>Вставить в отчёт сведения о DAC (кривой амплитуда-расстояние), если есть.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACInterpolate</name>
    <message>
        <source>Create DAC curves for all focal laws based on existing DAC curves.</source>
        <translation>Создать кривые DAC для всех фокальных законов на основе существующих кривых DAC.</translation>
    </message>
    <message>
        <source>DAC Inter.</source>
        <translation>Интерп. DAC</translation>
    </message>
    <message>
        <source>DAC Interpolation</source>
        <translation>Интерполяция DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACLinear</name>
    <message>
        <source>Linear</source>
        <translation>Линейное</translation>
    </message>
    <message>
        <source>Link points with straight lines instead of curves.</source>
        <translation>Соединять точки прямыми линиями, а не кривыми.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACNbrSubdac</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>Кол-во подуровней</translation>
    </message>
    <message>
        <source>The number of intermediate DAC curves to show in addition to the main DAC curve.</source>
        <translation>Число промежуточных кривых DAC, показываемых в дополнение к основной кривой DAC.</translation>
    </message>
</context>
<context>
    <name>Parameter::DACOrTCGSelection</name>
    <message>
        <source>Curve Type</source>
        <translation>Тип кривой</translation>
    </message>
    <message>
        <source>TCG (Time Correction Gain), DAC (Distance Amplitude Correction) or DGS (Distance Gain Size).</source>
        <translation>TCG (временная регулировка усиления), DAC (коррекция амплитуды по расстоянию) или DGS (АРД-диаграмма).</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>Включает коррекцию формы кривой при увеличении усиления.</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>Корр. опоры</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>Коррекция по опорному сигналу</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefGain</name>
    <message>
        <source>DAC Ref Gain</source>
        <translation>Опорн. усиление DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>Увеличивать усиление, когда кривая опускается ниже 20%.</translation>
    </message>
    <message>
        <source>Split DAC</source>
        <translation>Разделённая DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>Единицы подуровней</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DAC curves.</source>
        <translation>Система единиц для задания высоты промежуточных кривых DAC.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSActive</name>
    <message>
        <source>DGS Curves</source>
        <translation>Кривые DGS</translation>
    </message>
    <message>
        <source>Enable use of DGS (Distance Gain Size).</source>
        <translation>Включить использование DGS (АРД-диаграмм).</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSAlarmActive</name>
    <message>
        <source>DGS Alarm Active</source>
        <translation>Сигнализация DGS включена</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DGS curve.</source>
        <translation>Включить сигнализацию, когда пик пересекает кривую DGS.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSCalStatus</name>
    <message>
        <source>Calibration status of the DGS curves.</source>
        <translation>Статус калибровки кривых DGS.</translation>
    </message>
    <message>
        <source>DGS Cal Status</source>
        <translation>Статус калибр. DGS</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSDvk</name>
    <message>
        <source>Delta Vk</source>
        <translation>Delta Vk</translation>
    </message>
    <message>
        <source>Delta Vk - Amplitude correction for curved surface.</source>
        <translation>Delta Vk - поправка амплитуды для криволинейной поверхности.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInfo</name>
    <message>
        <source>DGS Info</source>
        <translation>Сведения о DGS</translation>
    </message>
    <message>
        <source>Insert the DGS details into the report (if any).</source>
        <translation>Вставить в отчёт сведения о DGS, если есть.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInterpolate</name>
    <message>
        <source>Create DGS curves for all focal laws based on existing DGS curves.</source>
        <translation>Создать кривые DGS для всех фокальных законов на основе существующих кривых DGS.</translation>
    </message>
    <message>
        <source>DGS Inter.</source>
        <translation>Интерп. DGS</translation>
    </message>
    <message>
        <source>DGS Interpolation</source>
        <translation>Интерполяция DGS</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSMatAtt</name>
    <message>
        <source>Mat. Attenuation</source>
        <translation>Затухание в мат.</translation>
    </message>
    <message>
        <source>Material Attenuation</source>
        <translation>Затухание в материале</translation>
    </message>
    <message>
        <source>Material Attenuation.</source>
        <translation>Затухание в материале.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNbrSubDGS</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>Кол-во подуровней</translation>
    </message>
    <message>
        <source>The number of intermediate DGS curves to show in addition to the main DGS curve.</source>
        <translation>Число промежуточных кривых DGS, показываемых в дополнение к основной кривой DGS.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNfl</name>
    <message>
        <source>Near Field Len.</source>
        <translation>Длина ближн. зоны</translation>
    </message>
    <message>
        <source>Near Field Length</source>
        <translation>Длина ближней зоны</translation>
    </message>
    <message>
        <source>The Probe Near Field Length.</source>
        <translation>Длина ближней зоны ПЭП.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSPed</name>
    <message>
        <source>Probe Eff. Dia.</source>
        <translation>Эфф. диам. ПЭП</translation>
    </message>
    <message>
        <source>Probe Effective Diameter</source>
        <translation>Эффективный диаметр ПЭП</translation>
    </message>
    <message>
        <source>The Probe Effective Diameter.</source>
        <translation>Эффективный диаметр ПЭП.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSProbeSensitivity</name>
    <message>
        <source>Probe Sensitivity</source>
        <translation>Чувствительность ПЭП</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>Включает коррекцию формы кривой при увеличении усиления.</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>Корр. опоры</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>Коррекция по опорному сигналу</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefGain</name>
    <message>
        <source>DGS Ref Gain</source>
        <translation>Опорн. усиление DGS</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefSize</name>
    <message>
        <source>Ref Size</source>
        <translation>Опорн. размер</translation>
    </message>
    <message>
        <source>Reference Reflector Size</source>
        <translation>Размер опорного отражателя</translation>
    </message>
    <message>
        <source>Reference Reflector Size.</source>
        <translation>Размер опорного отражателя.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefType</name>
    <message>
        <source>DGS Reference Reflector Type.</source>
        <translation>Тип опорного отражателя DGS.</translation>
    </message>
    <message>
        <source>Ref Type</source>
        <translation>Опорн. тип</translation>
    </message>
    <message>
        <source>Test Reference Type</source>
        <translation>Тип опорного отражателя</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRegLevel</name>
    <message>
        <source>Equiv. Refl. Size</source>
        <translation>Экв. размер отраж.</translation>
    </message>
    <message>
        <source>Equivalent Reflector Size</source>
        <translation>Эквивалентный размер отражателя</translation>
    </message>
    <message>
        <source>Registration Level - Equivalent Reflector Size.</source>
        <translation>Уровень регистрации - эквивалентный размер отражателя.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSShow</name>
    <message>
        <source>Show DGS</source>
        <translation>Показать DGS</translation>
    </message>
    <message>
        <source>Display DGS Curve</source>
        <translation>Показать кривую DGS</translation>
    </message>
    <message>
        <source>Shows or hides the DGS Curve in the A-Scan.</source>
        <translation>Показывает или скрывает кривую DGS на A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>Увеличивать усиление, когда кривая опускается ниже 20%.</translation>
    </message>
    <message>
        <source>Split DGS</source>
        <translation>Разделённая DGS</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbAtt</name>
    <message>
        <source>TB Attenuation</source>
        <translation>Затухание в СО</translation>
    </message>
    <message>
        <source>Test Block Attenuation.</source>
        <translation>Затухание в стандартном образце.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbVel</name>
    <message>
        <source>TB Velocity</source>
        <translation>Скорость в СО</translation>
    </message>
    <message>
        <source>Test Block Velocity</source>
        <translation>Скорость в стандартном образце</translation>
    </message>
    <message>
        <source>Test Block Velocity.</source>
        <translation>Скорость в стандартном образце.</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>Единицы подуровней</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DGS curves.</source>
        <translation>Система единиц для задания высоты промежуточных кривых DGS.</translation>
    </message>
</context>
<context>
    <name>Parameter::DacShow</name>
    <message>
        <source>Show DAC</source>
        <translation>Показать DAC</translation>
    </message>
    <message>
        <source>Display DAC Curve</source>
        <translation>Показать кривую DAC</translation>
    </message>
    <message>
        <source>Shows or hides the DAC Curve in the A-Scan view.</source>
        <translation>Показывает или скрывает кривую DAC в виде A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::DataRes</name>
    <message>
        <source>8 bit (256) or 16 bit (65536).</source>
        <translation>8 бит (256) или 16 бит (65536).</translation>
    </message>
    <message>
        <source>Data Res</source>
        <translation>Разр. данных</translation>
    </message>
    <message>
        <source>Data Resolution</source>
        <translation>Разрядность данных</translation>
    </message>
</context>
<context>
    <name>Parameter::DateFormat</name>
    <message>
        <source>Date Format</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>Date format used in the Unit Status Indicator and in the reports.</source>
        <translation>Формат даты в индикаторе состояния прибора и в отчётах.</translation>
    </message>
</context>
<context>
    <name>Parameter::DateOfRecording</name>
    <message>
        <source>Date of Recording</source>
        <translation>Дата записи</translation>
    </message>
    <message>
        <source>Date and time of data acquisition.</source>
        <translation>Дата и время сбора данных.</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultDepthPalette</name>
    <message>
        <source>Default Depth Palette</source>
        <translation>Палитра глубины по умолчанию</translation>
    </message>
    <message>
        <source>The default palette used when initializing new depth views.</source>
        <translation>Палитра по умолчанию для новых видов глубины.</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultPalette</name>
    <message>
        <source>Default Amp. Palette</source>
        <translation>Палитра ампл. по умолч.</translation>
    </message>
    <message>
        <source>Default Amplitude Palette</source>
        <translation>Палитра амплитуды по умолчанию</translation>
    </message>
    <message>
        <source>The default palette used when initializing new amplitude views.</source>
        <translation>Палитра по умолчанию для новых видов амплитуды.</translation>
    </message>
</context>
<context>
    <name>Parameter::Delay</name>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Enable delay display.</source>
        <translation>Включить отображение задержки.</translation>
    </message>
</context>
<context>
    <name>Parameter::DelayOffset</name>
    <message>
        <source>Delay for fine tuning the starting position of the acquisition.</source>
        <translation>Задержка для точной подстройки начального положения сбора данных.</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Ноль</translation>
    </message>
</context>
<context>
    <name>Parameter::DepthAmplitude</name>
    <message>
        <source>Depth/Amp Mode</source>
        <translation>Режим глуб./ампл.</translation>
    </message>
    <message>
        <source>Depth/Amplitude Mode</source>
        <translation>Режим глубина/амплитуда</translation>
    </message>
    <message>
        <source>Toggles the extraction mode for the view.</source>
        <translation>Переключает режим извлечения для вида.</translation>
    </message>
    <message>
        <source>Palette Pos.</source>
        <translation>Полож. палитры</translation>
    </message>
    <message>
        <source>Palette Position</source>
        <translation>Положение палитры</translation>
    </message>
    <message>
        <source>Determine where the color palette will be displayed in view.</source>
        <translation>Определяет, где в виде отображается цветовая палитра.</translation>
    </message>
</context>
<context>
    <name>Parameter::DepthPath</name>
    <message>
        <source>Depth/Path Mode</source>
        <translation>Режим глубина/путь</translation>
    </message>
    <message>
        <source>Toggles the display of depth or path based measures.</source>
        <translation>Переключает отображение измерений по глубине или по пути.</translation>
    </message>
</context>
<context>
    <name>Parameter::DimensionDisplay</name>
    <message>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Enable dimensions display.</source>
        <translation>Включить отображение размеров.</translation>
    </message>
</context>
<context>
    <name>Parameter::Direction</name>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Direction of the weld.</source>
        <translation>Направление сварного шва.</translation>
    </message>
    <message>
        <source>Weld Direction</source>
        <translation>Направление шва</translation>
    </message>
</context>
<context>
    <name>Parameter::Display</name>
    <message>
        <source>Display ruler</source>
        <translation>Показать линейку</translation>
    </message>
    <message>
        <source>Whether or not we should show this ruler.</source>
        <translation>Показывать ли эту линейку.</translation>
    </message>
</context>
<context>
    <name>Parameter::DisplayMode</name>
    <message>
        <source>Display Mode</source>
        <translation>Режим отображения</translation>
    </message>
    <message>
        <source>Sets a specific viewing mode for the 3D display.</source>
        <translation>Задаёт особый режим просмотра для 3D-отображения.</translation>
    </message>
</context>
<context>
    <name>Parameter::Distance</name>
    <message>
        <source>%1 Distance</source>
        <translation>Расстояние %1</translation>
    </message>
    <message>
        <source>The acquisition distance on axis %1, refering to (Axis %1 Start)</source>
        <translation>Дистанция сбора данных по оси %1 относительно (начала оси %1)</translation>
    </message>
</context>
<context>
    <name>Parameter::DotsGrid</name>
    <message>
        <source>Dots Grid</source>
        <translation>Сетка из точек</translation>
    </message>
    <message>
        <source>Enable Dots grid display.</source>
        <translation>Включить отображение сетки из точек.</translation>
    </message>
</context>
<context>
    <name>Parameter::DoubleResolution</name>
    <message>
        <source>Double Resolution cannot be active if only one element is used.</source>
        <translation>Двойное разрешение нельзя включить, если используется только один элемент.</translation>
    </message>
    <message>
        <source>Double Res</source>
        <translation>Двойное разр.</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>Двойное разрешение</translation>
    </message>
    <message>
        <source>Option to double the effective resolution of the array by applying alternate odd and even aperture sizes.</source>
        <translation>Удвоение эффективного разрешения решётки за счёт чередования нечётных и чётных размеров апертуры.</translation>
    </message>
</context>
<context>
    <name>Parameter::ERS</name>
    <message>
        <source>No equivalent reflector size was found.</source>
        <translation>Эквивалентный размер отражателя не найден.</translation>
    </message>
    <message>
        <source>DGS is not active.</source>
        <translation>DGS не включена.</translation>
    </message>
    <message>
        <source>ERS</source>
        <translation>ERS</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementActMask</name>
    <message>
        <source>%1: the element mask "%2" holds a character other than 0 or 1</source>
        <translation>%1: маска элементов «%2» содержит символ, отличный от 0 и 1</translation>
    </message>
    <message>
        <source>All elements of the probe are disabled</source>
        <translation>Все элементы ПЭП отключены</translation>
    </message>
    <message>
        <source>Ele. Act. Mask</source>
        <translation>Маска акт. элем.</translation>
    </message>
    <message>
        <source>Element Activation Mask</source>
        <translation>Маска активации элементов</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementDisplay</name>
    <message>
        <source>Elements</source>
        <translation>Элементы</translation>
    </message>
    <message>
        <source>Enable element(s) display.</source>
        <translation>Включить отображение элементов.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementLayout</name>
    <message>
        <source>Element Layout</source>
        <translation>Расположение элементов</translation>
    </message>
    <message>
        <source>The element position inside the probe.</source>
        <translation>Положение элемента внутри ПЭП.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim1</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 1.</source>
        <translation>Расстояние между элементом 1 и боковой стороной ПЭП по измерению 1.</translation>
    </message>
    <message>
        <source>Element Offset Dimension 1</source>
        <translation>Смещение элементов, измерение 1</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 1</source>
        <translation>Смещ. элем. изм. 1</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim2</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 2.</source>
        <translation>Расстояние между элементом 1 и боковой стороной ПЭП по измерению 2.</translation>
    </message>
    <message>
        <source>Element Offset Dimension 2</source>
        <translation>Смещение элементов, измерение 2</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 2</source>
        <translation>Смещ. элем. изм. 2</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim1</name>
    <message>
        <source>Center-to-center distance between elements along dimension 1 (a.k.a. kerf).</source>
        <translation>Расстояние между центрами элементов по измерению 1 (шаг решётки).</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 1</source>
        <translation>Шаг элементов, измерение 1</translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 1</source>
        <translation>Шаг элем. изм. 1</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim2</name>
    <message>
        <source>Center-to-center distance between elements along dimension 2 (a.k.a. kerf).</source>
        <translation>Расстояние между центрами элементов по измерению 2 (шаг решётки).</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 2</source>
        <translation>Шаг элементов, измерение 2</translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 2</source>
        <translation>Шаг элем. изм. 2</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim1</name>
    <message>
        <source>Elmt Diameter</source>
        <translation>Диам. элем.</translation>
    </message>
    <message>
        <source>Elmt Size Dim 1</source>
        <translation>Размер элем. изм. 1</translation>
    </message>
    <message>
        <source>Element Diameter</source>
        <translation>Диаметр элемента</translation>
    </message>
    <message>
        <source>Element Size Dimension 1</source>
        <translation>Размер элемента, измерение 1</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 1.</source>
        <translation>Размер элементов по измерению 1.</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim2</name>
    <message>
        <source>Element Size Dimension 2</source>
        <translation>Размер элемента, измерение 2</translation>
    </message>
    <message>
        <source>Elmt Size Dim 2</source>
        <translation>Размер элем. изм. 2</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 2.</source>
        <translation>Размер элементов по измерению 2.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLOffset</name>
    <message>
        <source>Enc. Area CL Offset</source>
        <translation>Смещ. зоны энк. от ЦЛ</translation>
    </message>
    <message>
        <source>Encoder Area CL Offset</source>
        <translation>Смещение зоны энкодера от ЦЛ</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Offset</source>
        <translation>Смещение зоны энкодера от центральной линии</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin away from the center line.</source>
        <translation>Смещение начала зоны кодирования от центральной линии.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLPos</name>
    <message>
        <source>Enc. Area CL Pos</source>
        <translation>Пол. зоны энк. на ЦЛ</translation>
    </message>
    <message>
        <source>Encoder Area CL Pos</source>
        <translation>Положение зоны энкодера на ЦЛ</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Position</source>
        <translation>Положение зоны энкодера на центральной линии</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin on the center line axis, from the part datum.</source>
        <translation>Смещение начала зоны кодирования по оси центральной линии от базы детали.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaRotation</name>
    <message>
        <source>Enc. Area Rotation</source>
        <translation>Поворот зоны энк.</translation>
    </message>
    <message>
        <source>Encoder Area Rotation</source>
        <translation>Поворот зоны энкодера</translation>
    </message>
    <message>
        <source>The angle of the encoding area scan axis relative to the center line axis.</source>
        <translation>Угол оси сканирования зоны кодирования относительно оси центральной линии.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedAxisReference</name>
    <message>
        <source>Choose the reference of the encoded axis.</source>
        <translation>Выберите опорную точку оси энкодера.</translation>
    </message>
    <message>
        <source>Encoded Axis Ref.</source>
        <translation>Опорн. оси энк.</translation>
    </message>
    <message>
        <source>Encoded Axis Reference</source>
        <translation>Опорная точка оси энкодера</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedFileSize</name>
    <message>
        <source>Data File Size</source>
        <translation>Размер файла данных</translation>
    </message>
    <message>
        <source>The resulting file size.</source>
        <translation>Размер получаемого файла.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>Режим прокрутки вида</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>Выберите режим прокрутки вида.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderCalibDistance</name>
    <message>
        <source>Calib Distance</source>
        <translation>Дистанция калибр.</translation>
    </message>
    <message>
        <source>How long the calibration distance should be</source>
        <translation>Какой длины должна быть дистанция калибровки</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderInfo</name>
    <message>
        <source>Encoder Info</source>
        <translation>Сведения об энкодере</translation>
    </message>
    <message>
        <source>Insert the encoder configuration details into the report.</source>
        <translation>Вставить в отчёт сведения о настройке энкодера.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedBFMax</name>
    <message>
        <source>Max BF Encod Speed</source>
        <translation>Макс. скор. кодир. ФЛ</translation>
    </message>
    <message>
        <source>Max Beamformer Encoding Speed</source>
        <translation>Макс. скорость кодирования формирователя лучей</translation>
    </message>
    <message>
        <source>Maximum encoding speed (estimated) based on hardware limitation, 25% of duty cycle on beam former.</source>
        <translation>Максимальная скорость кодирования (оценка) по аппаратным ограничениям при 25% рабочего цикла формирователя лучей.</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedPhysicMax</name>
    <message>
        <source>Evaluation of the maximal encoding speed based on physics, when working at 100% duty cycle.</source>
        <translation>Оценка максимальной скорости кодирования по физическим ограничениям при 100% рабочего цикла.</translation>
    </message>
    <message>
        <source>Max Phys. Enc. Speed</source>
        <translation>Макс. физ. скор. кодир.</translation>
    </message>
    <message>
        <source>Max Physical Encoding Speed</source>
        <translation>Макс. физическая скорость кодирования</translation>
    </message>
</context>
<context>
    <name>Parameter::Envelope</name>
    <message>
        <source>Envelope</source>
        <translation>Огибающая</translation>
    </message>
    <message>
        <source>Enable envelope mode.</source>
        <translation>Включить режим огибающей.</translation>
    </message>
</context>
<context>
    <name>Parameter::FilterSelect</name>
    <message>
        <source>Auto: %1</source>
        <translation>Авто: %1</translation>
    </message>
    <message>
        <source>Selects the bandpass filter range that maximizes the signal-to-noise ratio for the probe used.</source>
        <translation>Выбирает полосу полосового фильтра, дающую наибольшее отношение сигнал/шум для используемого ПЭП.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirmwareVersion</name>
    <message>
        <source>Acquisition Firmware</source>
        <translation>Микропрограмма сбора данных</translation>
    </message>
    <message>
        <source>The firmware version of the acquisition board.</source>
        <translation>Версия микропрограммы платы сбора данных.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementRx</name>
    <message>
        <source>First Act Elmt RX</source>
        <translation>Первый акт. элем. прм.</translation>
    </message>
    <message>
        <source>First Elmt RX</source>
        <translation>Первый элем. прм.</translation>
    </message>
    <message>
        <source>The First element used in Reception.</source>
        <translation>Первый элемент, используемый на приём.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementTx</name>
    <message>
        <source>First Act Elmt TX</source>
        <translation>Первый акт. элем. изл.</translation>
    </message>
    <message>
        <source>First Elmt TX</source>
        <translation>Первый элем. изл.</translation>
    </message>
    <message>
        <source>The First element used in Transmission.</source>
        <translation>Первый элемент, используемый на излучение.</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstElement</name>
    <message>
        <source>First Element Pin #</source>
        <translation>№ контакта первого элемента</translation>
    </message>
    <message>
        <source>First Elmt Pin #</source>
        <translation>№ конт. первого элем.</translation>
    </message>
    <message>
        <source>The pin on which the probe's first element is connected to on the probe connector.</source>
        <translation>Контакт разъёма ПЭП, к которому подключён первый элемент ПЭП.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistance</name>
    <message>
        <source>Focal Dist</source>
        <translation>Фокусн. расст.</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Фокусное расстояние</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>Фокусное расстояние; советы по выбору фокусного расстояния для разных видов контроля см. в справке.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistanceTx</name>
    <message>
        <source>The transmit focal distance cannot be found without a part thickness above 0.</source>
        <translation>Фокусное расстояние излучения нельзя найти без толщины детали больше 0.</translation>
    </message>
    <message>
        <source>Focal Dist TX</source>
        <translation>Фокусн. расст. изл.</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Фокусное расстояние</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>Фокусное расстояние; советы по выбору фокусного расстояния для разных видов контроля см. в справке.</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalLaw</name>
    <message>
        <source>FL</source>
        <translation>ФЗ</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalLawList</name>
    <message>
        <source>Check the angles, the focalisation and the focal distance on the Scan page.</source>
        <translation>Проверьте углы, фокусировку и фокусное расстояние на странице «Сканирование».</translation>
    </message>
    <message>
        <source>Correct the start and stop angles or the focalisation on the Scan page.</source>
        <translation>Исправьте начальный и конечный углы или фокусировку на странице «Сканирование».</translation>
    </message>
    <message>
        <source>Correct the active elements on the Scan page.</source>
        <translation>Исправьте активные элементы на странице «Сканирование».</translation>
    </message>
    <message>
        <source>Lower the number of beams (the angles, the resolution or the elements) on the Scan page.</source>
        <translation>Уменьшите число лучей (углы, разрешение или элементы) на странице «Сканирование».</translation>
    </message>
    <message>
        <source>Check the probe, its wedge and the part on the Probe, Wedge and Part pages.</source>
        <translation>Проверьте ПЭП, его призму и деталь на страницах «ПЭП», «Призма» и «Деталь».</translation>
    </message>
    <message>
        <source>the start angle (%1) is above the stop angle (%2). Set a start angle below the stop angle on the Scan page.</source>
        <translation>начальный угол (%1) больше конечного угла (%2). Задайте на странице «Сканирование» начальный угол меньше конечного.</translation>
    </message>
    <message>
        <source>the angular resolution (%1) makes no steps from the start angle (%2) to the stop angle (%3). Correct it on the Scan page.</source>
        <translation>при угловом разрешении (%1) нет ни одного шага от начального угла (%2) до конечного (%3). Исправьте его на странице «Сканирование».</translation>
    </message>
    <message>
        <source>The second wedge does not follow the first: choose %1 in "%2" on the Geometry page.</source>
        <translation>Второй клин не следует за первым: выберите %1 в «%2» на странице «Геометрия».</translation>
    </message>
    <message>
        <source>The beams of the two wedges do not meet: widen "%1" on the Geometry page.</source>
        <translation>Лучи двух клиньев не встречаются: увеличьте «%1» на странице «Геометрия».</translation>
    </message>
    <message>
        <source>no probe is selected for the scan. Choose one on the Scan page.</source>
        <translation>для сканирования не выбран ПЭП. Выберите его на странице «Сканирование».</translation>
    </message>
    <message>
        <source>a value of the scan, of its probe or of its wedge cannot be used. Check them on the Scan, Probe and Wedge pages.</source>
        <translation>значение сканирования, его ПЭП или его призмы невозможно использовать. Проверьте их на страницах «Сканирование», «ПЭП» и «Призма».</translation>
    </message>
    <message>
        <source>Focal Law calculation: %1</source>
        <translation>Расчёт фокальных законов: %1</translation>
    </message>
    <message>
        <source>the part has no velocity for the wave mode of the scan. Enter it on the Part page or change the wave mode on the Scan page.</source>
        <translation>у детали нет скорости для типа волны сканирования. Введите её на странице «Деталь» или измените тип волны на странице «Сканирование».</translation>
    </message>
    <message>
        <source>the active elements (%1 to %2) do not fit the probe. Correct the first and last active elements on the Scan page.</source>
        <translation>активные элементы (с %1 по %2) не помещаются в ПЭП. Исправьте первый и последний активные элементы на странице «Сканирование».</translation>
    </message>
    <message>
        <source>the probe %1 has a value the calculation cannot use. Check it on the Probe page.</source>
        <translation>у ПЭП %1 есть значение, которое расчёт не может использовать. Проверьте его на странице «ПЭП».</translation>
    </message>
    <message>
        <source>the wedge of the probe %1 has a value the calculation cannot use. Check it on the Wedge page.</source>
        <translation>у призмы ПЭП %1 есть значение, которое расчёт не может использовать. Проверьте его на странице «Призма».</translation>
    </message>
    <message>
        <source>%1 (%2) is not valid. Correct it on the Scan page.</source>
        <translation>%1 (%2) недопустимо. Исправьте на странице «Сканирование».</translation>
    </message>
</context>
<context>
    <name>Parameter::Focalisation</name>
    <message>
        <source>Focalisation</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>The measurement used to define the focalisation pattern.</source>
        <translation>Величина, задающая схему фокусировки.</translation>
    </message>
</context>
<context>
    <name>Parameter::FollowPeak</name>
    <message>
        <source>Gate Follow Peak</source>
        <translation>Следование строба за пиком</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal by changing position.</source>
        <translation>Если включено, строб пытается переместиться на пиковый сигнал, меняя положение.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameQty</name>
    <message>
        <source>The grid holds %1 frames, more than the %2 a file can number.</source>
        <translation>Сетка содержит %1 кадров — больше, чем %2, которые может пронумеровать файл.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameRange</name>
    <message>
        <source>Frame Range</source>
        <translation>Диапазон кадров</translation>
    </message>
    <message>
        <source>Length of the zoomed area, in frame quantity.</source>
        <translation>Длина увеличенной области в кадрах.</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameStart</name>
    <message>
        <source>Frame Start</source>
        <translation>Начальный кадр</translation>
    </message>
    <message>
        <source>First frame of the zoomed area.</source>
        <translation>Первый кадр увеличенной области.</translation>
    </message>
</context>
<context>
    <name>Parameter::Frequency</name>
    <message>
        <source>Defines the center frequency of the probe connected to the device.</source>
        <translation>Задаёт центральную частоту ПЭП, подключённого к прибору.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOConfigPreset</name>
    <message>
        <source>I/O Connector</source>
        <translation>Разъём ввода-вывода</translation>
    </message>
    <message>
        <source>Select I/O connector behaviour.</source>
        <translation>Выберите поведение разъёма ввода-вывода.</translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOOutputSignal</name>
    <message>
        <source>Output %1</source>
        <translation>Выход %1</translation>
    </message>
    <message>
        <source>LED %1</source>
        <translation>Светодиод %1</translation>
    </message>
    <message>
        <source>Signal or status used to trigger GPIO port output %1.</source>
        <translation>Сигнал или состояние, включающее выход порта GPIO %1.</translation>
    </message>
    <message>
        <source>Signal or status used to trigger LED %1.</source>
        <translation>Сигнал или состояние, включающее светодиод %1.</translation>
    </message>
</context>
<context>
    <name>Parameter::Gain</name>
    <message>
        <source>%1 Gain</source>
        <translation>%1 Усиление</translation>
    </message>
    <message>
        <source>Changes the level of amplification on each channel, for this scan.</source>
        <translation>Изменяет уровень усиления каждого канала для этого сканирования.</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
</context>
<context>
    <name>Parameter::GainInfo</name>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
</context>
<context>
    <name>Parameter::GainRef</name>
    <message>
        <source>Ref Gain</source>
        <translation>Опорн. усиление</translation>
    </message>
    <message>
        <source>The reference level of amplification on each channel, for this scan.</source>
        <translation>Опорный уровень усиления каждого канала для этого сканирования.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateAlarmState</name>
    <message>
        <source>Alarms</source>
        <translation>Сигнализация</translation>
    </message>
    <message>
        <source>Type of alarm indicator.</source>
        <translation>Тип индикатора сигнализации.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneRange</name>
    <message>
        <source>Gate 1 Range</source>
        <translation>Диапазон строба 1</translation>
    </message>
    <message>
        <source>Indicates the range of the first gate.</source>
        <translation>Показывает диапазон первого строба.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneStart</name>
    <message>
        <source>Gate 1 Start</source>
        <translation>Начало строба 1</translation>
    </message>
    <message>
        <source>Indicates the start position of the first gate.</source>
        <translation>Показывает начальное положение первого строба.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoRange</name>
    <message>
        <source>Gate 2 Range</source>
        <translation>Диапазон строба 2</translation>
    </message>
    <message>
        <source>Indicates the range of the second gate.</source>
        <translation>Показывает диапазон второго строба.</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoStart</name>
    <message>
        <source>Gate 2 Start</source>
        <translation>Начало строба 2</translation>
    </message>
    <message>
        <source>Indicates the start position of the second gate.</source>
        <translation>Показывает начальное положение второго строба.</translation>
    </message>
</context>
<context>
    <name>Parameter::GatesAmplitude</name>
    <message>
        <source>Amplitude level of the gate in the A-scan view.</source>
        <translation>Уровень амплитуды строба в виде A-Scan.</translation>
    </message>
    <message>
        <source>Gate Level</source>
        <translation>Уровень строба</translation>
    </message>
</context>
<context>
    <name>Parameter::Grids</name>
    <message>
        <source>Grids</source>
        <translation>Сетки</translation>
    </message>
    <message>
        <source>Enable grids display.</source>
        <translation>Включить отображение сеток.</translation>
    </message>
</context>
<context>
    <name>Parameter::HazDisplay</name>
    <message>
        <source>HAZ</source>
        <translation>ЗТВ</translation>
    </message>
    <message>
        <source>Enable HAZ display.</source>
        <translation>Включить отображение ЗТВ.</translation>
    </message>
</context>
<context>
    <name>Parameter::HeatAffectedZone</name>
    <message>
        <source>HAZ</source>
        <translation>ЗТВ</translation>
    </message>
    <message>
        <source>Heat Affected Zone</source>
        <translation>Зона термического влияния</translation>
    </message>
    <message>
        <source>Heat Affected Zone of the inspected part.</source>
        <translation>Зона термического влияния контролируемой детали.</translation>
    </message>
</context>
<context>
    <name>Parameter::Height</name>
    <message>
        <source>Front Height</source>
        <translation>Высота спереди</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>%1 Bevel Height</source>
        <translation>Высота скоса кромки %1</translation>
    </message>
    <message>
        <source>%1 Height</source>
        <translation>Высота %1</translation>
    </message>
    <message>
        <source>Bevel height calculated from root to part surface.</source>
        <translation>Высота скоса кромки от корня до поверхности детали.</translation>
    </message>
    <message>
        <source>Height of the wedge.</source>
        <translation>Высота призмы.</translation>
    </message>
</context>
<context>
    <name>Parameter::Hidden</name>
    <message>
        <source>Hide TCG</source>
        <translation>Скрыть TCG</translation>
    </message>
    <message>
        <source>Hide TCG Curves</source>
        <translation>Скрыть кривые TCG</translation>
    </message>
    <message>
        <source>Hide the TCG curves.</source>
        <translation>Скрыть кривые TCG.</translation>
    </message>
</context>
<context>
    <name>Parameter::HighPrf</name>
    <message>
        <source>High PRF may cause phantom echoes.</source>
        <translation>Высокая PRF может вызывать фантомные эхосигналы.</translation>
    </message>
</context>
<context>
    <name>Parameter::HighScanPower</name>
    <message>
        <source>High scan power</source>
        <translation>Высокая мощность сканирования</translation>
    </message>
    <message>
        <source>Power Circuit load exceeded (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>Превышена нагрузка цепи питания (совет: рассчитывается по параметрам напряжения, PRF и длительности импульса)</translation>
    </message>
    <message>
        <source>Scan Power Requirement is too high (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>Требуемая мощность сканирования слишком высока (совет: рассчитывается по параметрам напряжения, PRF и длительности импульса)</translation>
    </message>
</context>
<context>
    <name>Parameter::HighVoltage</name>
    <message>
        <source>High Voltage (&gt;200V)</source>
        <translation>Высокое напряжение (&gt;200 В)</translation>
    </message>
</context>
<context>
    <name>Parameter::HorizontalGrid</name>
    <message>
        <source>Horizontal Grid</source>
        <translation>Горизонтальная сетка</translation>
    </message>
    <message>
        <source>Enable horizontal grid display.</source>
        <translation>Включить отображение горизонтальной сетки.</translation>
    </message>
</context>
<context>
    <name>Parameter::IFTCulling</name>
    <message>
        <source>IFT Culling</source>
        <translation>Отсечение по IFT</translation>
    </message>
    <message>
        <source>Keep only the samples past the IFT gate.</source>
        <translation>Оставлять только отсчёты после строба IFT.</translation>
    </message>
</context>
<context>
    <name>Parameter::Id</name>
    <message>
        <source>Axis ID</source>
        <translation>ID оси</translation>
    </message>
    <message>
        <source>Index of the axis/encoder</source>
        <translation>Номер оси/энкодера</translation>
    </message>
</context>
<context>
    <name>Parameter::IftActive</name>
    <message>
        <source>Enables part interface triggering for this scan.</source>
        <translation>Включает запуск по границе раздела детали для этого сканирования.</translation>
    </message>
    <message>
        <source>IFT Active</source>
        <translation>IFT включён</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateRange</name>
    <message>
        <source>IFT Gate Range</source>
        <translation>Диапазон строба IFT</translation>
    </message>
    <message>
        <source>IFT Range</source>
        <translation>Диапазон IFT</translation>
    </message>
    <message>
        <source>Lapse of time to search for the part interface.</source>
        <translation>Интервал времени для поиска границы раздела детали.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateStart</name>
    <message>
        <source>IFT Gate Start</source>
        <translation>Начало строба IFT</translation>
    </message>
    <message>
        <source>IFT Start</source>
        <translation>Начало IFT</translation>
    </message>
    <message>
        <source>Time at which the part interface search should begin.</source>
        <translation>Время начала поиска границы раздела детали.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateThreshold</name>
    <message>
        <source>IFT Gate Threshold</source>
        <translation>Порог строба IFT</translation>
    </message>
    <message>
        <source>IFT Threshold</source>
        <translation>Порог IFT</translation>
    </message>
    <message>
        <source>Threshold, in %FSH, to consider for the interface trigger.</source>
        <translation>Порог в % ВЭ для запуска по границе раздела.</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateType</name>
    <message>
        <source>IFT Gate Type</source>
        <translation>Тип строба IFT</translation>
    </message>
</context>
<context>
    <name>Parameter::InCalibration</name>
    <message>
        <source>%1 in cal.</source>
        <translation>%1 в калибр.</translation>
    </message>
    <message>
        <source>%1 in calibration</source>
        <translation>%1 в калибровке</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexEncoder</name>
    <message>
        <source>I.Axis</source>
        <translation>Ось И</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexFrame</name>
    <message>
        <source>Index Frame</source>
        <translation>Кадр индексации</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexOffset</name>
    <message>
        <source>W%1 Index Off.</source>
        <translation>Смещ. инд. призмы %1</translation>
    </message>
    <message>
        <source>Wedge %1 Index Offset</source>
        <translation>Смещение индексации призмы %1</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>Перемещение ПЭП по оси x относительно начала координат (центральной линии).</translation>
    </message>
</context>
<context>
    <name>Parameter::InspectionInfo</name>
    <message>
        <source>Insert the inspection details into the report.</source>
        <translation>Вставить в отчёт сведения о контроле.</translation>
    </message>
    <message>
        <source>Inspection Info</source>
        <translation>Сведения о контроле</translation>
    </message>
</context>
<context>
    <name>Parameter::Interpolate</name>
    <message>
        <source>Creates TCG curves for all focal laws based on existing TCG curves.</source>
        <translation>Создаёт кривые TCG для всех фокальных законов на основе существующих кривых TCG.</translation>
    </message>
    <message>
        <source>Multi-Beam</source>
        <translation>Многолучевая</translation>
    </message>
    <message>
        <source>Multi-Beam Interpolation</source>
        <translation>Многолучевая интерполяция</translation>
    </message>
</context>
<context>
    <name>Parameter::Invert</name>
    <message>
        <source>%1 Invert Dir</source>
        <translation>Инверс. напр. %1</translation>
    </message>
    <message>
        <source>The invert axis %1 parameter indicates if the encoder axis %1 direction should be reversed.</source>
        <translation>Параметр инверсии оси %1 указывает, нужно ли изменить направление оси энкодера %1 на обратное.</translation>
    </message>
</context>
<context>
    <name>Parameter::IsBlinking</name>
    <message>
        <source>Blink</source>
        <translation>Мигание</translation>
    </message>
    <message>
        <source>When enabled, the cursor blinks.</source>
        <translation>Если включено, курсор мигает.</translation>
    </message>
</context>
<context>
    <name>Parameter::IsDualPolarity</name>
    <message>
        <source>Dual Polarity</source>
        <translation>Двойная полярность</translation>
    </message>
    <message>
        <source>Dual Polarity Gate</source>
        <translation>Строб с двойной полярностью</translation>
    </message>
</context>
<context>
    <name>Parameter::IsInScanArea</name>
    <message>
        <source>Is In Scan Area</source>
        <translation>В зоне сканирования</translation>
    </message>
</context>
<context>
    <name>Parameter::ItemSelection</name>
    <message>
        <source>Probe</source>
        <translation>ПЭП</translation>
    </message>
    <message>
        <source>Select a probe.</source>
        <translation>Выберите ПЭП.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканирование</translation>
    </message>
    <message>
        <source>Select a scan.</source>
        <translation>Выберите сканирование.</translation>
    </message>
</context>
<context>
    <name>Parameter::JobCustomerName</name>
    <message>
        <source>Describes the type of job, or the customer name. Printed in the report.</source>
        <translation>Описывает вид работ или имя заказчика. Печатается в отчёте.</translation>
    </message>
    <message>
        <source>Job/Customer</source>
        <translation>Работа/заказчик</translation>
    </message>
</context>
<context>
    <name>Parameter::KeepMeasurementBar</name>
    <message>
        <source>During live acquisition or analysis mode, always shows the measurement bar. Otherwise, it is shown only when focusing the views.</source>
        <translation>При сборе данных в реальном времени или в режиме анализа всегда показывать панель измерений. Иначе она показывается только при фокусе на виде.</translation>
    </message>
    <message>
        <source>Keep Meas. Bar</source>
        <translation>Держать панель изм.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalIndicators</name>
    <message>
        <source>LW Removal Indicator</source>
        <translation>Индикатор удаления LW</translation>
    </message>
    <message>
        <source>Show the lateral wave removal indicators in the TOFD and A-SCAN view.</source>
        <translation>Показывать индикаторы удаления боковой волны в видах TOFD и A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalThreshold</name>
    <message>
        <source>LW Removal Factor</source>
        <translation>Коэфф. удаления LW</translation>
    </message>
    <message>
        <source>Lateral Wave Removal Factor</source>
        <translation>Коэффициент удаления боковой волны</translation>
    </message>
    <message>
        <source>The factor used to remove the lateral wave.</source>
        <translation>Коэффициент, используемый для удаления боковой волны.</translation>
    </message>
</context>
<context>
    <name>Parameter::LWVelocity</name>
    <message>
        <source>Adjusts LW velocity of the wedge material. Typical perspex, plexiglas, and ultem : 2.2 to 2.8 mm/µs. Water is 1.48 mm/µs.</source>
        <translation>Настраивает скорость продольной волны в материале призмы. Типичные оргстекло, плексиглас и ultem: от 2.2 до 2.8 мм/мкс. Вода: 1.48 мм/мкс.</translation>
    </message>
    <message>
        <source>Wedge Velocity LW</source>
        <translation>Скорость L-волны в призме</translation>
    </message>
</context>
<context>
    <name>Parameter::Language</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Language used by the user interface.</source>
        <translation>Язык интерфейса пользователя.</translation>
    </message>
</context>
<context>
    <name>Parameter::LastActiveElementId</name>
    <message>
        <source>Last Act Elmt %1</source>
        <translation>Последний акт. элем. %1</translation>
    </message>
    <message>
        <source>Last Elmt %1</source>
        <translation>Последний элем. %1</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>прм.</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>приём</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>изл.</translation>
    </message>
    <message>
        <source>The Last element used in %1.</source>
        <translation>Последний элемент, используемый на %1.</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>излучение</translation>
    </message>
</context>
<context>
    <name>Parameter::LastCalibration</name>
    <message>
        <source>Last Calib.</source>
        <translation>Последн. калибр.</translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation>Последняя калибровка</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTPeakPolarity</name>
    <message>
        <source>LW Peak Polarity</source>
        <translation>Полярность пика LW</translation>
    </message>
    <message>
        <source>Lateral Wave Peak Polarity</source>
        <translation>Полярность пика боковой волны</translation>
    </message>
    <message>
        <source>The peak polarity used for signal straightening.</source>
        <translation>Полярность пика для выпрямления сигнала.</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTTolerance</name>
    <message>
        <source>LW Trig. Tolerance</source>
        <translation>Допуск запуска LW</translation>
    </message>
    <message>
        <source>Lateral Wave Trigger Tolerance</source>
        <translation>Допуск запуска по боковой волне</translation>
    </message>
    <message>
        <source>The tolerance of the trigger used for signal straightening.</source>
        <translation>Допуск запуска, используемого для выпрямления сигнала.</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWavePosition</name>
    <message>
        <source>Measured position of the lateral wave.</source>
        <translation>Измеренное положение боковой волны.</translation>
    </message>
    <message>
        <source>Ruler LW Pos.</source>
        <translation>Полож. LW на линейке</translation>
    </message>
    <message>
        <source>Ruler Lateral Wave Position</source>
        <translation>Положение боковой волны на линейке</translation>
    </message>
</context>
<context>
    <name>Parameter::LeafType</name>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>Parameter::LeftRuler</name>
    <message>
        <source>Left Ruler</source>
        <translation>Левая линейка</translation>
    </message>
    <message>
        <source>Enable left ruler display.</source>
        <translation>Включить отображение левой линейки.</translation>
    </message>
</context>
<context>
    <name>Parameter::LegendDisplay</name>
    <message>
        <source>Legend</source>
        <translation>Легенда</translation>
    </message>
    <message>
        <source>Enable legend display.</source>
        <translation>Включить отображение легенды.</translation>
    </message>
</context>
<context>
    <name>Parameter::Length</name>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Length of the wedge side. In most cases, this is the longest dimension.</source>
        <translation>Длина боковой стороны призмы. Обычно это наибольший размер.</translation>
    </message>
</context>
<context>
    <name>Parameter::LengthPerTick</name>
    <message>
        <source>%1 Encoder tick width</source>
        <translation>Шаг импульса энкодера %1</translation>
    </message>
    <message>
        <source>%1 tick width</source>
        <translation>Шаг импульса %1</translation>
    </message>
    <message>
        <source>How large each tick increments the axis position</source>
        <translation>На сколько каждый импульс увеличивает положение по оси</translation>
    </message>
</context>
<context>
    <name>Parameter::LoadFailed</name>
    <message>
        <source>File loading failed</source>
        <translation>Не удалось загрузить файл</translation>
    </message>
</context>
<context>
    <name>Parameter::Location</name>
    <message>
        <source>Bevel Location</source>
        <translation>Расположение скоса</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Location of the bevel.</source>
        <translation>Расположение скоса кромки.</translation>
    </message>
</context>
<context>
    <name>Parameter::LocationRef</name>
    <message>
        <source>Describes the specific location on the part. Printed in the report.</source>
        <translation>Описывает конкретное место на детали. Печатается в отчёте.</translation>
    </message>
    <message>
        <source>Location Ref</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Location Reference</source>
        <translation>Обозначение места</translation>
    </message>
</context>
<context>
    <name>Parameter::LockSetup</name>
    <message>
        <source>If set, locks the entire inspection configuration, except for measurement tools.</source>
        <translation>Если задано, блокирует всю конфигурацию контроля, кроме инструментов измерения.</translation>
    </message>
    <message>
        <source>Lock Setup</source>
        <translation>Заблокировать настройку</translation>
    </message>
</context>
<context>
    <name>Parameter::Locked</name>
    <message>
        <source>Locked</source>
        <translation>Заблокирован</translation>
    </message>
    <message>
        <source>When enabled, the cursor cannot be moved.</source>
        <translation>Если включено, курсор нельзя переместить.</translation>
    </message>
</context>
<context>
    <name>Parameter::LongName</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>The unique identifier used for this cursor.</source>
        <translation>Уникальный идентификатор этого курсора.</translation>
    </message>
</context>
<context>
    <name>Parameter::LongWaveVelocity</name>
    <message>
        <source>Longitudinal wave velocity (mm/µs or in/µs).</source>
        <translation>Скорость продольной волны (мм/мкс или дюйм/мкс).</translation>
    </message>
    <message>
        <source>Velocity LW</source>
        <translation>Скорость L-волны</translation>
    </message>
</context>
<context>
    <name>Parameter::LowDiskSpace</name>
    <message>
        <source>Low Disk Space</source>
        <translation>Мало места на диске</translation>
    </message>
    <message>
        <source>Low Space</source>
        <translation>Мало места</translation>
    </message>
    <message>
        <source>Whether or not the storage device is running low on disk space.</source>
        <translation>Заканчивается ли место на устройстве хранения.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalActive</name>
    <message>
        <source>Activate LW Removal</source>
        <translation>Включить удаление LW</translation>
    </message>
    <message>
        <source>Activate Lateral Wave Removal</source>
        <translation>Включить удаление боковой волны</translation>
    </message>
    <message>
        <source>Activate the LW removal feature. The result is shown in the TOFD view.</source>
        <translation>Включить функцию удаления боковой волны. Результат показывается в виде TOFD.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneRange</name>
    <message>
        <source>LW Zone Range</source>
        <translation>Диапазон зоны LW</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Range</source>
        <translation>Диапазон зоны боковой волны</translation>
    </message>
    <message>
        <source>The range of the zone where LW removal is applied.</source>
        <translation>Диапазон зоны, в которой применяется удаление боковой волны.</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneStart</name>
    <message>
        <source>LW Zone Start</source>
        <translation>Начало зоны LW</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Start</source>
        <translation>Начало зоны боковой волны</translation>
    </message>
    <message>
        <source>The start position of the zone where LW removal is applied.</source>
        <translation>Начальное положение зоны, в которой применяется удаление боковой волны.</translation>
    </message>
</context>
<context>
    <name>Parameter::Manufacturer</name>
    <message>
        <source>Manufacturer</source>
        <translation>Изготовитель</translation>
    </message>
    <message>
        <source>Probe manufacturing company. Printed in the report.</source>
        <translation>Компания-изготовитель ПЭП. Печатается в отчёте.</translation>
    </message>
    <message>
        <source>Wedge manufacturing company. Printed in the report.</source>
        <translation>Компания-изготовитель призмы. Печатается в отчёте.</translation>
    </message>
</context>
<context>
    <name>Parameter::MasterProbeName</name>
    <message>
        <source>W%1 Follows</source>
        <translation>Пр%1 следует за</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>Parameter::Material</name>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Material currently inspected.</source>
        <translation>Контролируемый материал.</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxFrameRate</name>
    <message>
        <source>Target Frame Rate</source>
        <translation>Целевая частота кадров</translation>
    </message>
    <message>
        <source>Max Frame Rate</source>
        <translation>Макс. частота кадров</translation>
    </message>
    <message>
        <source>Maximum Frame Rate</source>
        <translation>Максимальная частота кадров</translation>
    </message>
    <message>
        <source>Frame rate limit, in images per second. (Does not apply when encoded)</source>
        <translation>Предел частоты кадров, кадров в секунду. (Не применяется при работе с энкодером)</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxVoltageAlgo</name>
    <message>
        <source>Invalid value string</source>
        <translation>Недопустимая строка значения</translation>
    </message>
    <message>
        <source>Incorrect number of argument for power function, found %1, need 2</source>
        <translation>Неверное число аргументов степенной функции: найдено %1, нужно 2</translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumDepthPosition</name>
    <message>
        <source>Max Depth Pos</source>
        <translation>Полож. макс. глуб.</translation>
    </message>
    <message>
        <source>Maximum Depth Position</source>
        <translation>Положение максимальной глубины</translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumRelativeDepthPosition</name>
    <message>
        <source>Max Rel Depth Pos</source>
        <translation>Полож. макс. отн. глуб.</translation>
    </message>
    <message>
        <source>Maximum Relative Depth Position</source>
        <translation>Положение максимальной относительной глубины</translation>
    </message>
</context>
<context>
    <name>Parameter::MeasureItemSelection</name>
    <message>
        <source>Measurement Selection</source>
        <translation>Выбор измерения</translation>
    </message>
</context>
<context>
    <name>Parameter::MeasurementBarItem</name>
    <message>
        <source>N/A</source>
        <comment>text shown when the measure in the measurement bar is unavailable</comment>
        <translation>Н/Д</translation>
    </message>
</context>
<context>
    <name>Parameter::MetalPath</name>
    <message>
        <source>BPL</source>
        <translation>BPL</translation>
    </message>
    <message>
        <source>Gate Start Path</source>
        <translation>Путь начала строба</translation>
    </message>
    <message>
        <source>Gate Stop Path</source>
        <translation>Путь конца строба</translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumDepthPosition</name>
    <message>
        <source>Min Depth Pos</source>
        <translation>Полож. мин. глуб.</translation>
    </message>
    <message>
        <source>Minimum Depth Position</source>
        <translation>Положение минимальной глубины</translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumRelativeDepthPosition</name>
    <message>
        <source>Min Rel Depth Pos</source>
        <translation>Полож. мин. отн. глуб.</translation>
    </message>
    <message>
        <source>Minimum Relative Depth Position</source>
        <translation>Положение минимальной относительной глубины</translation>
    </message>
</context>
<context>
    <name>Parameter::Model</name>
    <message>
        <source>Model #</source>
        <translation>№ модели</translation>
    </message>
    <message>
        <source>Model number or brand of the probe. Printed in the report.</source>
        <translation>Номер модели или марка ПЭП. Печатается в отчёте.</translation>
    </message>
    <message>
        <source>Model number or brand of the wedge. Printed in the report.</source>
        <translation>Номер модели или марка призмы. Печатается в отчёте.</translation>
    </message>
</context>
<context>
    <name>Parameter::Name</name>
    <message>
        <source>Enc. Name</source>
        <translation>Имя энк.</translation>
    </message>
    <message>
        <source>Encoder Name</source>
        <translation>Имя энкодера</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>The name of the encoders setup. For identification purposes only.</source>
        <translation>Имя настройки энкодеров. Только для идентификации.</translation>
    </message>
</context>
<context>
    <name>Parameter::NameGeneration</name>
    <message>
        <source>Identifier appended to file name when saving new data files.</source>
        <translation>Идентификатор, добавляемый к имени файла при сохранении новых файлов данных.</translation>
    </message>
    <message>
        <source>Name Generation</source>
        <translation>Формирование имени</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElements</name>
    <message>
        <source>Nb Elmts</source>
        <translation>Кол-во элем.</translation>
    </message>
    <message>
        <source>Number of Elements</source>
        <translation>Число элементов</translation>
    </message>
    <message>
        <source>The number of elements in the probe.</source>
        <translation>Число элементов ПЭП.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim1</name>
    <message>
        <source>Nb Elmt Dim 1</source>
        <translation>Кол-во элем. изм. 1</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 1</source>
        <translation>Число элементов, измерение 1</translation>
    </message>
    <message>
        <source>The number of elements in the first dimension of the probe.</source>
        <translation>Число элементов ПЭП по первому измерению.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim2</name>
    <message>
        <source>Nb Elmt Dim 2</source>
        <translation>Кол-во элем. изм. 2</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 2</source>
        <translation>Число элементов, измерение 2</translation>
    </message>
    <message>
        <source>The number of elements in the second dimension of the probe.</source>
        <translation>Число элементов ПЭП по второму измерению.</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsUsed</name>
    <message>
        <source>Same channel is used as TX and RX but with two different muxes.</source>
        <translation>Один и тот же канал используется для излучения и приёма, но через два разных мультиплексора.</translation>
    </message>
    <message>
        <source>Number of elements used cannot be higher than %1 when sectorial scan is used.</source>
        <translation>При секторном сканировании число используемых элементов не может быть больше %1.</translation>
    </message>
</context>
<context>
    <name>Parameter::NearField</name>
    <message>
        <source>Near Field</source>
        <translation>Ближняя зона</translation>
    </message>
    <message>
        <source>Enable near field display.</source>
        <translation>Включить отображение ближней зоны.</translation>
    </message>
</context>
<context>
    <name>Parameter::NonDefaultAcqFreq</name>
    <message>
        <source>Non-default Acquisition Frequency</source>
        <translation>Нестандартная частота дискретизации</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenter</name>
    <message>
        <source>%1 Bevel Height Offset</source>
        <translation>Смещение высоты скоса %1</translation>
    </message>
    <message>
        <source>%1 Height Offset</source>
        <translation>Смещение высоты %1</translation>
    </message>
    <message>
        <source>Bevel height offset.</source>
        <translation>Смещение высоты скоса кромки.</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenterX</name>
    <message>
        <source>%1 Bevel X Offset</source>
        <translation>Смещение X скоса %1</translation>
    </message>
    <message>
        <source>%1 X Offset</source>
        <translation>Смещение X %1</translation>
    </message>
    <message>
        <source>Bevel X offset.</source>
        <translation>Смещение X скоса кромки.</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorName</name>
    <message>
        <source>Name of the operator/inspector. Printed in the report.</source>
        <translation>Имя оператора/дефектоскописта. Печатается в отчёте.</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorQualification</name>
    <message>
        <source>Qualification</source>
        <translation>Квалификация</translation>
    </message>
    <message>
        <source>Qualification(s) of the operator/inspector. Printed in the report.</source>
        <translation>Квалификация оператора/дефектоскописта. Печатается в отчёте.</translation>
    </message>
</context>
<context>
    <name>Parameter::Orientation</name>
    <message>
        <source>View Orientation</source>
        <translation>Ориентация вида</translation>
    </message>
    <message>
        <source>Choose the orientation of the view.</source>
        <translation>Выберите ориентацию вида.</translation>
    </message>
</context>
<context>
    <name>Parameter::OverlayNbSkips</name>
    <message>
        <source>Half Skip</source>
        <translation>Полускачок</translation>
    </message>
    <message>
        <source>Half Skip Overlays</source>
        <translation>Наложения полускачков</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 3D view.</source>
        <translation>Число отображений детали (полускачков) в 3D-виде.</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 2D view.</source>
        <translation>Число отображений детали (полускачков) в 2D-виде.</translation>
    </message>
</context>
<context>
    <name>Parameter::OwnerView</name>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
</context>
<context>
    <name>Parameter::PAUT</name>
    <message>
        <source>PA/UT</source>
        <translation>ФР/УЗК</translation>
    </message>
    <message>
        <source>This device does not support simultaneous PA and UT.</source>
        <translation>Это устройство не поддерживает одновременную работу ФР и УЗК.</translation>
    </message>
</context>
<context>
    <name>Parameter::PCSDisplay</name>
    <message>
        <source>PCS</source>
        <translation>PCS</translation>
    </message>
    <message>
        <source>Probe Center Spacing</source>
        <translation>Расстояние между центрами ПЭП</translation>
    </message>
    <message>
        <source>Enable Probe Center Spacing display (TOFD only).</source>
        <translation>Включить отображение расстояния между центрами ПЭП (только TOFD).</translation>
    </message>
</context>
<context>
    <name>Parameter::PRF</name>
    <message>
        <source>Controls the maximum A-Scan pulser repetition frequency. The actual PRF may be reduced by range and delay settings. See manual.</source>
        <translation>Управляет максимальной частотой повторения импульсов A-Scan. Фактическая PRF может быть снижена настройками диапазона и задержки. См. руководство.</translation>
    </message>
    <message>
        <source>Max PRF</source>
        <translation>Макс. PRF</translation>
    </message>
    <message>
        <source>Max Pulse Repetition Freq</source>
        <translation>Макс. частота повторения импульсов</translation>
    </message>
</context>
<context>
    <name>Parameter::Palette</name>
    <message>
        <source>View Palette</source>
        <translation>Палитра вида</translation>
    </message>
    <message>
        <source>Selects the color palette used to show the amplitude or depth in views.</source>
        <translation>Выбирает цветовую палитру для отображения амплитуды или глубины в видах.</translation>
    </message>
</context>
<context>
    <name>Parameter::ParamList</name>
    <message>
        <source>N/A</source>
        <comment>text shown when item is unavailable in the choice list</comment>
        <translation>Н/Д</translation>
    </message>
</context>
<context>
    <name>Parameter::PartDisplay</name>
    <message>
        <source>Part</source>
        <translation>Деталь</translation>
    </message>
    <message>
        <source>Enable part display.</source>
        <translation>Включить отображение детали.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartGeometry</name>
    <message>
        <source>Part Geometry</source>
        <translation>Геометрия детали</translation>
    </message>
    <message>
        <source>Shape of the part to inspect.</source>
        <translation>Форма контролируемой детали.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartOverlay</name>
    <message>
        <source>Part Overlay</source>
        <translation>Наложение детали</translation>
    </message>
    <message>
        <source>Enable part overlay display.</source>
        <translation>Включить наложение детали.</translation>
    </message>
</context>
<context>
    <name>Parameter::PartSerialNumber</name>
    <message>
        <source>Serial #</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>Serial number of the part currently being inspected. Printed in the report.</source>
        <translation>Серийный номер контролируемой детали. Печатается в отчёте.</translation>
    </message>
</context>
<context>
    <name>Parameter::PitchCatch</name>
    <message>
        <source>Are the probes used in pitch-and-catch?</source>
        <translation>Используются ли ПЭП по раздельной схеме?</translation>
    </message>
    <message>
        <source>Pitch and Catch</source>
        <translation>Раздельная схема</translation>
    </message>
    <message>
        <source>Pitch-Catch</source>
        <translation>Раздельная схема</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSaving</name>
    <message>
        <source>Power Saving</source>
        <translation>Энергосбережение</translation>
    </message>
    <message>
        <source>Power saving options.</source>
        <translation>Параметры энергосбережения.</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSupply</name>
    <message>
        <source>Total Power</source>
        <translation>Общая мощность</translation>
    </message>
</context>
<context>
    <name>Parameter::Probe</name>
    <message>
        <source>P%1 - %2</source>
        <translation>P%1 - %2</translation>
    </message>
    <message>
        <source>P%1</source>
        <translation>P%1</translation>
    </message>
    <message>
        <source>A phased-array probe uses at most 128 elements.</source>
        <translation>ПЭП с фазированной решёткой использует не более 128 элементов.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeBackDistance</name>
    <message>
        <source>Probe Back Dist</source>
        <translation>Расст. ПЭП от задн.</translation>
    </message>
    <message>
        <source>Probe Back Distance</source>
        <translation>Расстояние ПЭП от задней грани</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the back of the wedge.</source>
        <translation>Смещение ПЭП на призме относительно задней грани призмы.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenter3d</name>
    <message>
        <source>Probe Center (3D)</source>
        <translation>Центр ПЭП (3D)</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterFromBack</name>
    <message>
        <source>Probe Center</source>
        <translation>Центр ПЭП</translation>
    </message>
    <message>
        <source>Probe Center From Wedge Back</source>
        <translation>Центр ПЭП от задней грани призмы</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the probe elements center to the back of the wedge.</source>
        <translation>Смещение ПЭП на призме — от центра элементов ПЭП до задней грани призмы.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterSpacing</name>
    <message>
        <source>W%1 Spacing/PCS</source>
        <translation>Пр%1 база/PCS</translation>
    </message>
    <message>
        <source>W%1 Probe Center Spacing</source>
        <translation>Пр%1 расстояние между центрами ПЭП</translation>
    </message>
    <message>
        <source>Distance between interface center of each associated probe.</source>
        <translation>Расстояние между центрами контактных поверхностей связанных ПЭП.</translation>
    </message>
    <message>
        <source>Distance between interface center of each probe used in this scan.</source>
        <translation>Расстояние между центрами контактных поверхностей ПЭП этого сканирования.</translation>
    </message>
    <message>
        <source>PCS</source>
        <translation>PCS</translation>
    </message>
    <message>
        <source>Probe Center Spacing</source>
        <translation>Расстояние между центрами ПЭП</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInfo</name>
    <message>
        <source>Insert the probe configuration details into the report.</source>
        <translation>Вставить в отчёт сведения о настройке ПЭП.</translation>
    </message>
    <message>
        <source>Probe Info</source>
        <translation>Сведения о ПЭП</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInset</name>
    <message>
        <source>Depth of the probe insertion in the wedge.</source>
        <translation>Глубина установки ПЭП в призму.</translation>
    </message>
    <message>
        <source>Probe Inset</source>
        <translation>Заглубление ПЭП</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameRx</name>
    <message>
        <source>Probe RX</source>
        <translation>ПЭП прм.</translation>
    </message>
    <message>
        <source>The receive probe used for this scan.</source>
        <translation>Приёмный ПЭП этого сканирования.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameTx</name>
    <message>
        <source>Probe TX</source>
        <translation>ПЭП изл.</translation>
    </message>
    <message>
        <source>Probe TX/RX</source>
        <translation>ПЭП изл./прм.</translation>
    </message>
    <message>
        <source>The transmit probe used for this scan.</source>
        <translation>Излучающий ПЭП этого сканирования.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeQty</name>
    <message>
        <source>Choose the number of probes you are using. For a pulse-echo setup, choose 1. For a pitch-&amp;-catch or tandem setup, choose 2.</source>
        <translation>Выберите число используемых ПЭП. Для совмещённой схемы (эхо) выберите 1. Для раздельной или тандемной схемы выберите 2.</translation>
    </message>
    <message>
        <source>Probe Qty</source>
        <translation>Кол-во ПЭП</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeSideDistance</name>
    <message>
        <source>Probe Side Dist</source>
        <translation>Расст. ПЭП от бок.</translation>
    </message>
    <message>
        <source>Probe Side Distance</source>
        <translation>Расстояние ПЭП от боковой грани</translation>
    </message>
    <message>
        <source>Probe offset on wedge,referenced from the side of the wedge.</source>
        <translation>Смещение ПЭП на призме относительно боковой грани призмы.</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbesPinOverlap</name>
    <message>
        <source>Probes Pin Overlap</source>
        <translation>Перекрытие контактов ПЭП</translation>
    </message>
</context>
<context>
    <name>Parameter::ProcedureRef</name>
    <message>
        <source>Custom Procedure Reference identifier. Printed in the report.</source>
        <translation>Пользовательский идентификатор методики. Печатается в отчёте.</translation>
    </message>
    <message>
        <source>Procedure Ref</source>
        <translation>Методика</translation>
    </message>
    <message>
        <source>Procedure Reference</source>
        <translation>Обозначение методики</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseType</name>
    <message>
        <source>Pulse Type</source>
        <translation>Тип импульса</translation>
    </message>
    <message>
        <source>Type of waveform used to excite the transducer.</source>
        <translation>Тип сигнала, возбуждающего преобразователь.</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseWidth</name>
    <message>
        <source>Adjusts the width of the square wave pulser for all channels. Adjust to match the half cycle wavelength for the probe being used.</source>
        <translation>Настраивает длительность прямоугольного импульса для всех каналов. Подберите под полупериод волны используемого ПЭП.</translation>
    </message>
    <message>
        <source>Pulse Width</source>
        <translation>Длительность импульса</translation>
    </message>
</context>
<context>
    <name>Parameter::Radius</name>
    <message>
        <source>%1 Bevel Radius</source>
        <translation>Радиус скоса %1</translation>
    </message>
    <message>
        <source>%1 Radius</source>
        <translation>Радиус %1</translation>
    </message>
    <message>
        <source>Part Radius</source>
        <translation>Радиус детали</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Radius of the bevel curve.</source>
        <translation>Радиус кривой скоса кромки.</translation>
    </message>
    <message>
        <source>Radius of the pipe.</source>
        <translation>Радиус трубы.</translation>
    </message>
    <message>
        <source>The radius of curvature of the wedge.</source>
        <translation>Радиус кривизны призмы.</translation>
    </message>
</context>
<context>
    <name>Parameter::RangePath</name>
    <message>
        <source>Length of the scan, for all beams.</source>
        <translation>Длина развёртки для всех лучей.</translation>
    </message>
    <message>
        <source>Range Path</source>
        <translation>Диапазон пути</translation>
    </message>
</context>
<context>
    <name>Parameter::RangeTime</name>
    <message>
        <source>Range Time</source>
        <translation>Диапазон времени</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDevice</name>
    <message>
        <source>Rec. Device</source>
        <translation>Устр. записи</translation>
    </message>
    <message>
        <source>Recording Device</source>
        <translation>Устройство записи</translation>
    </message>
    <message>
        <source>Select the device to use for recording.</source>
        <translation>Выберите устройство для записи.</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDeviceReady</name>
    <message>
        <source>Is the currently selected device ready for recording?</source>
        <translation>Готово ли выбранное устройство к записи?</translation>
    </message>
    <message>
        <source>Rec. Dev. Ready</source>
        <translation>Устр. записи готово</translation>
    </message>
    <message>
        <source>Recording Device Ready</source>
        <translation>Устройство записи готово</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDuration</name>
    <message>
        <source>Recording duration</source>
        <translation>Длительность записи</translation>
    </message>
    <message>
        <source>Set the time of recording in seconds. The timer ends then the recording stops.</source>
        <translation>Задайте время записи в секундах. По истечении таймера запись останавливается.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefAmplitude</name>
    <message>
        <source>The desired reference amplitude.</source>
        <translation>Требуемая опорная амплитуда.</translation>
    </message>
    <message>
        <source>(Used as reference for AWS, TCG and sensitivity)</source>
        <translation>(Используется как опорная для AWS, TCG и чувствительности)</translation>
    </message>
    <message>
        <source>Ref Amplitude</source>
        <translation>Опорн. амплитуда</translation>
    </message>
    <message>
        <source>Reference Amplitude</source>
        <translation>Опорная амплитуда</translation>
    </message>
    <message>
        <source>The peak amplitude is saturated.</source>
        <translation>Амплитуда пика в насыщении.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefDb</name>
    <message>
        <source>No echo to compare with the reference.</source>
        <translation>Нет эха для сравнения с опорным сигналом.</translation>
    </message>
    <message>
        <source>Reference dB</source>
        <translation>Опорные дБ</translation>
    </message>
</context>
<context>
    <name>Parameter::RefTolerance</name>
    <message>
        <source>Acceptable margin of error for the TCG reference amplitude.</source>
        <translation>Допустимая погрешность опорной амплитуды TCG.</translation>
    </message>
    <message>
        <source>Amp Tolerance</source>
        <translation>Допуск ампл.</translation>
    </message>
    <message>
        <source>TCG Amplitude Tolerance</source>
        <translation>Допуск амплитуды TCG</translation>
    </message>
</context>
<context>
    <name>Parameter::ReferenceAScan</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>Опорный A-Scan</translation>
    </message>
    <message>
        <source>Selects the Reference A-Scan to display in the view background.</source>
        <translation>Выбирает опорный A-Scan, показываемый на фоне вида.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorFirstDepth</name>
    <message>
        <source>Depth of the first reflector (Side-Drilled Hole or Thickness).</source>
        <translation>Глубина первого отражателя (бокового цилиндрического отверстия или толщины).</translation>
    </message>
    <message>
        <source>First Depth</source>
        <translation>Первая глубина</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorInterval</name>
    <message>
        <source>Depth Interval</source>
        <translation>Интервал глубины</translation>
    </message>
    <message>
        <source>Distance between each reflector, in depth. Used to increment automatically the depth, for convenience.</source>
        <translation>Расстояние между отражателями по глубине. Для удобства используется для автоматического приращения глубины.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorOne</name>
    <message>
        <source>Position of the first reflector. First reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>Положение первого отражателя. Первый опорный радиус (путь), БЦО (глубина) или толщина (глубина).</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorTwo</name>
    <message>
        <source>Position of the second reflector. Second reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>Положение второго отражателя. Второй опорный радиус (путь), БЦО (глубина) или толщина (глубина).</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorZoneThickness</name>
    <message>
        <source>Box Height</source>
        <translation>Высота рамки</translation>
    </message>
    <message>
        <source>Thickness of the zone of interest around the reflector. Any data outside this zone will not be considered.</source>
        <translation>Толщина зоны интереса вокруг отражателя. Данные вне этой зоны не учитываются.</translation>
    </message>
</context>
<context>
    <name>Parameter::RefractedAngle</name>
    <message>
        <source>Refracted Angle</source>
        <translation>Угол преломления</translation>
    </message>
    <message>
        <source>Defines the refracted angle of the beam in part (using part velocity).</source>
        <translation>Задаёт угол преломления луча в детали (по скорости в детали).</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectMode</name>
    <message>
        <source>Activates signal flattening when the signal is below the threshold.</source>
        <translation>Включает подавление сигнала ниже порога.</translation>
    </message>
    <message>
        <source>Rejection</source>
        <translation>Отсечка</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectThreshold</name>
    <message>
        <source>Reject Threshold</source>
        <translation>Порог отсечки</translation>
    </message>
    <message>
        <source>Rejection Threshold</source>
        <translation>Порог отсечки</translation>
    </message>
    <message>
        <source>Signal threshold below which samples are rejected.</source>
        <translation>Порог сигнала, ниже которого отсчёты отбрасываются.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReportLogoFile</name>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Logo File Path</source>
        <translation>Путь к файлу логотипа</translation>
    </message>
    <message>
        <source>Logo file path to include in report.</source>
        <translation>Путь к файлу логотипа для отчёта.</translation>
    </message>
</context>
<context>
    <name>Parameter::ReportType</name>
    <message>
        <source>Either Short or Long (detailed).</source>
        <translation>Краткий или полный (подробный).</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Тип отчёта</translation>
    </message>
</context>
<context>
    <name>Parameter::ResetPositionTo</name>
    <message>
        <source>%1 Reset Pos</source>
        <translation>Полож. сброса %1</translation>
    </message>
    <message>
        <source>%1 Reset Position</source>
        <translation>Положение сброса %1</translation>
    </message>
    <message>
        <source>The position of the encoder on reset, on axis %1 (refering to part datum).</source>
        <translation>Положение энкодера при сбросе по оси %1 (относительно базы детали).</translation>
    </message>
</context>
<context>
    <name>Parameter::Resolution</name>
    <message>
        <source>%1 Enc Resol.</source>
        <translation>Разр. энк. %1</translation>
    </message>
    <message>
        <source>%1 Encoder Resolution</source>
        <translation>Разрешение энкодера %1</translation>
    </message>
    <message>
        <source>The encoder's resolution (ticks/mm) or (ticks/inch)</source>
        <translation>Разрешение энкодера (импульсов/мм) или (импульсов/дюйм)</translation>
    </message>
</context>
<context>
    <name>Parameter::RightRuler</name>
    <message>
        <source>Right Ruler</source>
        <translation>Правая линейка</translation>
    </message>
    <message>
        <source>Enable right ruler display.</source>
        <translation>Включить отображение правой линейки.</translation>
    </message>
</context>
<context>
    <name>Parameter::RoofAngle</name>
    <message>
        <source>Defines actual machined angle of the roof angle.</source>
        <translation>Задаёт фактический угол обработки крыши.</translation>
    </message>
    <message>
        <source>Roof Angle</source>
        <translation>Угол крыши</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceLeft</name>
    <message>
        <source>Face Left</source>
        <translation>Притупление слева</translation>
    </message>
    <message>
        <source>Length of root face left.</source>
        <translation>Длина притупления слева.</translation>
    </message>
    <message>
        <source>Root Face Left</source>
        <translation>Притупление кромки слева</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceRight</name>
    <message>
        <source>Face Right</source>
        <translation>Притупление справа</translation>
    </message>
    <message>
        <source>Length of root face right.</source>
        <translation>Длина притупления справа.</translation>
    </message>
    <message>
        <source>Root Face Right</source>
        <translation>Притупление кромки справа</translation>
    </message>
</context>
<context>
    <name>Parameter::RootGap</name>
    <message>
        <source>Root Gap</source>
        <translation>Зазор в корне</translation>
    </message>
    <message>
        <source>Root gap distance.</source>
        <translation>Величина зазора в корне шва.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationX</name>
    <message>
        <source>X Rotation</source>
        <translation>Поворот X</translation>
    </message>
    <message>
        <source>Rotate the probe around the x axis relative to the origin.</source>
        <translation>Поворот ПЭП вокруг оси x относительно начала координат.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationY</name>
    <message>
        <source>Y Rotation</source>
        <translation>Поворот Y</translation>
    </message>
    <message>
        <source>Rotate the probe around the y axis relative to the origin.</source>
        <translation>Поворот ПЭП вокруг оси y относительно начала координат.</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationZ</name>
    <message>
        <source>W%1 Rotation</source>
        <translation>Поворот Пр%1</translation>
    </message>
    <message>
        <source>Wedge %1 Rotation</source>
        <translation>Поворот призмы %1</translation>
    </message>
    <message>
        <source>Rotate the probe around the z axis relative to the origin.</source>
        <translation>Поворот ПЭП вокруг оси z относительно начала координат.</translation>
    </message>
</context>
<context>
    <name>Parameter::Rulers</name>
    <message>
        <source>Rulers</source>
        <translation>Линейки</translation>
    </message>
    <message>
        <source>Enable rulers display.</source>
        <translation>Включить отображение линеек.</translation>
    </message>
</context>
<context>
    <name>Parameter::Sample</name>
    <message>
        <source>Sample #</source>
        <translation>№ отсчёта</translation>
    </message>
</context>
<context>
    <name>Parameter::SamplesPerMm</name>
    <message>
        <source>Path Res.</source>
        <translation>Разр. по пути</translation>
    </message>
    <message>
        <source>Path Resolution</source>
        <translation>Разрешение по пути</translation>
    </message>
    <message>
        <source>The scanning resolution, either in samples/mm or samples/inch.</source>
        <translation>Разрешение развёртки в отсчётах/мм или отсчётах/дюйм.</translation>
    </message>
</context>
<context>
    <name>Parameter::Scan</name>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>ПЭП не выбран или нет подходящего ПЭП.</translation>
    </message>
    <message>
        <source>S%1 - %2</source>
        <translation>S%1 - %2</translation>
    </message>
    <message>
        <source>S%1</source>
        <translation>S%1</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanAxisDisplay</name>
    <message>
        <source>Scan Axis</source>
        <translation>Ось сканирования</translation>
    </message>
    <message>
        <source>Enable scan axis display.</source>
        <translation>Включить отображение оси сканирования.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanDutyCycle</name>
    <message>
        <source>Over duty-cycle, lower PRF and/or shorten acquisition range</source>
        <translation>Превышен рабочий цикл: снизьте PRF и/или сократите диапазон сбора данных</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanEncoder</name>
    <message>
        <source>S.Axis</source>
        <translation>Ось С</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanFrame</name>
    <message>
        <source>Scan Frame</source>
        <translation>Кадр сканирования</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanInfo</name>
    <message>
        <source>Insert the scan configuration details into the report.</source>
        <translation>Вставить в отчёт сведения о настройке сканирования.</translation>
    </message>
    <message>
        <source>Scan Info</source>
        <translation>Сведения о сканировании</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMono</name>
    <message>
        <source>"%1" : Incompatible Probe Selected. Mono-Element scans require mono-element probes.</source>
        <translation>«%1»: выбран несовместимый ПЭП. Одноэлементным сканированиям нужны одноэлементные ПЭП.</translation>
    </message>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>ПЭП не выбран или нет подходящего ПЭП.</translation>
    </message>
    <message>
        <source>Cannot perform 2 mono-element scan on the same mono-channel</source>
        <translation>Невозможно выполнить 2 одноэлементных сканирования на одном одноэлементном канале</translation>
    </message>
    <message>
        <source>TX probe must either be connected to "%1" or "%2".</source>
        <translation>Излучающий ПЭП должен быть подключён к «%1» или «%2».</translation>
    </message>
    <message>
        <source>TX probe is connected to "%1", RX probe must be connected to "%2".</source>
        <translation>Излучающий ПЭП подключён к «%1», приёмный ПЭП должен быть подключён к «%2».</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMonoTOFD</name>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>ПЭП TOFD должны быть установлены на призмы.</translation>
    </message>
    <message>
        <source>TOFD scans require two probes and at least one is missing.</source>
        <translation>Сканированиям TOFD нужны два ПЭП, а как минимум один отсутствует.</translation>
    </message>
    <message>
        <source>Dual Crystal probes are not compatible with TOFD scans.</source>
        <translation>Раздельно-совмещённые ПЭП несовместимы со сканированиями TOFD.</translation>
    </message>
    <message>
        <source>TOFD scans require identical Refracted Angles for both wedges.</source>
        <translation>Сканированиям TOFD нужны одинаковые углы преломления для обеих призм.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanOffset</name>
    <message>
        <source>W%1 Scan Off.</source>
        <translation>Смещ. скан. Пр%1</translation>
    </message>
    <message>
        <source>Wedge %1 Scan Offset</source>
        <translation>Смещение сканирования призмы %1</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>Перемещение ПЭП по оси y относительно начала координат.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPA</name>
    <message>
        <source>Incompatible Probe Selected. Phased-array scans require phased-array probes.</source>
        <translation>Выбран несовместимый ПЭП. Сканированиям с ФР нужны ПЭП с фазированной решёткой.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPower</name>
    <message>
        <source>Scan Power Requirement</source>
        <translation>Требуемая мощность сканирования</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanQty</name>
    <message>
        <source>Scan Qty</source>
        <translation>Кол-во сканирований</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanSampleIndex</name>
    <message>
        <source>Absolute Sample #</source>
        <translation>Абсолютный № отсчёта</translation>
    </message>
</context>
<context>
    <name>Parameter::Screen</name>
    <message>
        <source>Screen Brightness</source>
        <translation>Яркость экрана</translation>
    </message>
    <message>
        <source>Adjusts the brightness of the screen.</source>
        <translation>Регулирует яркость экрана.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollBar</name>
    <message>
        <source>ScrollBar</source>
        <translation>Полоса прокрутки</translation>
    </message>
    <message>
        <source>Scroll Bar.</source>
        <translation>Полоса прокрутки.</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>Режим прокрутки вида</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>Выберите режим прокрутки вида.</translation>
    </message>
</context>
<context>
    <name>Parameter::Select</name>
    <message>
        <source>Measurement %1</source>
        <translation>Измерение %1</translation>
    </message>
    <message>
        <source>Measurement %1 select</source>
        <translation>Выбор измерения %1</translation>
    </message>
    <message>
        <source>Select which measurement you want at position %1 in the measurement bar.</source>
        <translation>Выберите измерение для позиции %1 в панели измерений.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityAmplitudeTolerance</name>
    <message>
        <source>Amp Tolerance</source>
        <translation>Допуск ампл.</translation>
    </message>
    <message>
        <source>Amplitude Tolerance</source>
        <translation>Допуск амплитуды</translation>
    </message>
    <message>
        <source>The acceptable tolerance around the desired reference amplitude.</source>
        <translation>Допустимое отклонение от требуемой опорной амплитуды.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityCalStatus</name>
    <message>
        <source>Calibration status of the Angular Corrected Gain.</source>
        <translation>Статус калибровки угловой коррекции усиления.</translation>
    </message>
    <message>
        <source>Sensitivity Cal Status</source>
        <translation>Статус калибр. чувствит.</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation>Опорн. тип</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Тип опорного отражателя</translation>
    </message>
    <message>
        <source>Sensitivity reference type.</source>
        <translation>Тип опорного отражателя для чувствительности.</translation>
    </message>
</context>
<context>
    <name>Parameter::Serial</name>
    <message>
        <source>Serial #</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>Serial number of the probe. Printed in the report.</source>
        <translation>Серийный номер ПЭП. Печатается в отчёте.</translation>
    </message>
    <message>
        <source>Serial number of the wedge. Printed in the report.</source>
        <translation>Серийный номер призмы. Печатается в отчёте.</translation>
    </message>
</context>
<context>
    <name>Parameter::Setup</name>
    <message>
        <source>Encoding Setup</source>
        <translation>Настройка кодирования</translation>
    </message>
    <message>
        <source>The encoding setup used.</source>
        <translation>Используемая настройка кодирования.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShearWaveVelocity</name>
    <message>
        <source>Shear or transverse wave velocity (mm/µs or in/µs).</source>
        <translation>Скорость поперечной (сдвиговой) волны (мм/мкс или дюйм/мкс).</translation>
    </message>
    <message>
        <source>Velocity SW</source>
        <translation>Скорость T-волны</translation>
    </message>
</context>
<context>
    <name>Parameter::ShortMenu</name>
    <message>
        <source>If set, shows most frequently used menu parameters.</source>
        <translation>Если задано, показывать наиболее часто используемые параметры меню.</translation>
    </message>
    <message>
        <source>Short Menu</source>
        <translation>Краткое меню</translation>
    </message>
</context>
<context>
    <name>Parameter::ShortName</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>The unique identifier used for this cursor.</source>
        <translation>Уникальный идентификатор этого курсора.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowBScan</name>
    <message>
        <source>Show B-Scan</source>
        <translation>Показать B-Scan</translation>
    </message>
    <message>
        <source>Show B-Scan data</source>
        <translation>Показать данные B-Scan</translation>
    </message>
    <message>
        <source>Display or not the data of the B-Scan.</source>
        <translation>Показывать ли данные B-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowStraighteningIndicators</name>
    <message>
        <source>Show the straightening indicators in the TOFD and A-Scan view.</source>
        <translation>Показывать индикаторы выпрямления в видах TOFD и A-Scan.</translation>
    </message>
    <message>
        <source>Straight. Indicators</source>
        <translation>Индикаторы выпрямл.</translation>
    </message>
    <message>
        <source>Straightening Indicators</source>
        <translation>Индикаторы выпрямления</translation>
    </message>
</context>
<context>
    <name>Parameter::SignalRectification</name>
    <message>
        <source>Selects the way A-scan signals are rectified.</source>
        <translation>Выбирает способ детектирования сигналов A-Scan.</translation>
    </message>
    <message>
        <source>Signal Rectification</source>
        <translation>Выпрямление сигнала</translation>
    </message>
</context>
<context>
    <name>Parameter::Site</name>
    <message>
        <source>Describes the site/location of the job. Printed in the report.</source>
        <translation>Описывает объект/место проведения работ. Печатается в отчёте.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Объект</translation>
    </message>
</context>
<context>
    <name>Parameter::SkewAngle</name>
    <message>
        <source>Angle at which the S-scan plane is skewed (from top view). Probably less than 60 degrees.</source>
        <translation>Угол разворота плоскости S-Scan (вид сверху). Обычно менее 60 градусов.</translation>
    </message>
    <message>
        <source>Skew Angle</source>
        <translation>Угол разворота</translation>
    </message>
</context>
<context>
    <name>Parameter::SlavePositionMode</name>
    <message>
        <source>Placement of the probe being followed.</source>
        <translation>Расположение ведомого ПЭП.</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Позиционирование</translation>
    </message>
    <message>
        <source>Positioning Mode</source>
        <translation>Режим позиционирования</translation>
    </message>
</context>
<context>
    <name>Parameter::Smoothing</name>
    <message>
        <source>Selects signal smoothing intensity (Rectified signal only).</source>
        <translation>Выбирает степень сглаживания сигнала (только выпрямленный сигнал).</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Сглаживание</translation>
    </message>
</context>
<context>
    <name>Parameter::SoftwareGain</name>
    <message>
        <source>Software Gain</source>
        <translation>Программное усиление</translation>
    </message>
    <message>
        <source>Additional gain added by the software (Analysis only).</source>
        <translation>Дополнительное усиление, добавляемое программой (только анализ).</translation>
    </message>
    <message>
        <source>Soft. Gain</source>
        <translation>Прогр. усиление</translation>
    </message>
</context>
<context>
    <name>Parameter::Start</name>
    <message>
        <source>%1 Start Pos</source>
        <translation>Нач. полож. %1</translation>
    </message>
    <message>
        <source>%1 Start Position</source>
        <translation>Начальное положение %1</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>Первое положение сбора данных по оси %1 (относительно базы детали).</translation>
    </message>
</context>
<context>
    <name>Parameter::StartAngle</name>
    <message>
        <source>Angle of the first beam.</source>
        <translation>Угол первого луча.</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Начальный угол</translation>
    </message>
</context>
<context>
    <name>Parameter::StartPath</name>
    <message>
        <source>Distance at which your scan starts recording samples, for all beams.</source>
        <translation>Расстояние, с которого сканирование начинает записывать отсчёты, для всех лучей.</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>Начальный путь</translation>
    </message>
</context>
<context>
    <name>Parameter::StartTime</name>
    <message>
        <source>Start Time</source>
        <translation>Начальное время</translation>
    </message>
</context>
<context>
    <name>Parameter::Step</name>
    <message>
        <source>%1 Step</source>
        <translation>Шаг %1</translation>
    </message>
    <message>
        <source>The distance between each acquired scan (grid).</source>
        <translation>Расстояние между соседними записанными сканами (сетка).</translation>
    </message>
</context>
<context>
    <name>Parameter::Stop</name>
    <message>
        <source>%1 Stop Pos</source>
        <translation>Кон. полож. %1</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>Первое положение сбора данных по оси %1 (относительно базы детали).</translation>
    </message>
</context>
<context>
    <name>Parameter::StopAngleUser</name>
    <message>
        <source>Angle of the last beam.</source>
        <translation>Угол последнего луча.</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>Конечный угол</translation>
    </message>
</context>
<context>
    <name>Parameter::StopPath</name>
    <message>
        <source>Distance at which your scan stops recording samples, for all beams.</source>
        <translation>Расстояние, на котором сканирование прекращает записывать отсчёты, для всех лучей.</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>Конечный путь</translation>
    </message>
</context>
<context>
    <name>Parameter::StopTime</name>
    <message>
        <source>Stop Time</source>
        <translation>Конечное время</translation>
    </message>
</context>
<context>
    <name>Parameter::StreamDirection</name>
    <message>
        <source>Flow direction in the pipe.</source>
        <translation>Направление потока в трубе.</translation>
    </message>
    <message>
        <source>Stream Direction</source>
        <translation>Направление потока</translation>
    </message>
    <message>
        <source>Enable Stream Direction display.</source>
        <translation>Включить отображение направления потока.</translation>
    </message>
</context>
<context>
    <name>Parameter::SubSampling</name>
    <message>
        <source>A ratio determining how much data to discard in order to reduce the resulting file size.</source>
        <translation>Коэффициент, определяющий, сколько данных отбрасывать для уменьшения размера файла.</translation>
    </message>
    <message>
        <source>Chosen Sub-Samp.</source>
        <translation>Выбр. прореживание</translation>
    </message>
    <message>
        <source>Chosen Sub-Sampling</source>
        <translation>Выбранное прореживание</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>Прореживание</translation>
    </message>
</context>
<context>
    <name>Parameter::SubSamplingSelector</name>
    <message>
        <source>Auto: 1:%1</source>
        <translation>Авто: 1:%1</translation>
    </message>
    <message>
        <source>A ratio determining how much data to discard in order to reduce the resulting file size.</source>
        <translation>Коэффициент, определяющий, сколько данных отбрасывать для уменьшения размера файла.</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>Прореживание</translation>
    </message>
</context>
<context>
    <name>Parameter::TCGShow</name>
    <message>
        <source>Show TCG</source>
        <translation>Показать TCG</translation>
    </message>
    <message>
        <source>Display TCG Curve</source>
        <translation>Показать кривую TCG</translation>
    </message>
    <message>
        <source>Shows or hides the TCG Curve in the A-Scan.</source>
        <translation>Показывает или скрывает кривую TCG на A-Scan.</translation>
    </message>
</context>
<context>
    <name>Parameter::TandemAutoFindAngle</name>
    <message>
        <source>Auto Find Angle</source>
        <translation>Автопоиск угла</translation>
    </message>
    <message>
        <source>Auto Find Angle mode</source>
        <translation>Режим автопоиска угла</translation>
    </message>
    <message>
        <source>Use to find the optimized angle in tandem mode</source>
        <translation>Используется для поиска оптимального угла в режиме тандем</translation>
    </message>
</context>
<context>
    <name>Parameter::TandemModeToggle</name>
    <message>
        <source>Tandem</source>
        <translation>Тандем</translation>
    </message>
    <message>
        <source>Tandem mode</source>
        <translation>Режим тандем</translation>
    </message>
    <message>
        <source>Use to make tandem scan</source>
        <translation>Используется для тандемного сканирования</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeBackwall</name>
    <message>
        <source>Theo. Time BW</source>
        <translation>Теор. время дна</translation>
    </message>
    <message>
        <source>Theoretical Time Backwall</source>
        <translation>Теоретическое время донного сигнала</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the backwall (theoretical).</source>
        <translation>Временное расстояние, соответствующее положению донной поверхности (теоретическое).</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeLateralWave</name>
    <message>
        <source>Theo. Time LW</source>
        <translation>Теор. время LW</translation>
    </message>
    <message>
        <source>Theoretical Time Lateral Wave</source>
        <translation>Теоретическое время боковой волны</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the lateral wave (theoretical).</source>
        <translation>Временное расстояние, соответствующее положению боковой волны (теоретическое).</translation>
    </message>
</context>
<context>
    <name>Parameter::Thickness</name>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Thickness of the inspected part.</source>
        <translation>Толщина контролируемой детали.</translation>
    </message>
</context>
<context>
    <name>Parameter::ThresholdPalette</name>
    <message>
        <source>Threshold %1</source>
        <translation>Порог %1</translation>
    </message>
</context>
<context>
    <name>Parameter::TiltAngle</name>
    <message>
        <source>Angle at which the S-scan plane is tilted.</source>
        <translation>Угол наклона плоскости S-Scan.</translation>
    </message>
    <message>
        <source>Tilt Angle</source>
        <translation>Угол наклона</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInAcquisition</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>Макс. расстояние/время в призме; зависит от точки выхода и задержки фокусирующей линзы.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Acquistion</source>
        <translation>Время пробега 1 луча, сбор</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Acquistion</source>
        <translation>Время пробега одного луча при сборе данных</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInMaterial</name>
    <message>
        <source>Distance/Time in material, stopPath x 2.</source>
        <translation>Расстояние/время в материале, конечный путь x 2.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Material</source>
        <translation>Время пробега 1 луча, материал</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Material</source>
        <translation>Время пробега одного луча в материале</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInWedgeMax</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>Макс. расстояние/время в призме; зависит от точки выхода и задержки фокусирующей линзы.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Wedge Max</source>
        <translation>Макс. время пробега 1 луча в призме</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>Макс. время пробега одного луча</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamMax</name>
    <message>
        <source>Max Distance/Time from initial pulse to last echo. (Time in wedge max + Time in material) x 2.</source>
        <translation>Макс. расстояние/время от зондирующего импульса до последнего эхосигнала. (Макс. время в призме + время в материале) x 2.</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Max</source>
        <translation>Макс. время пробега 1 луча</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>Макс. время пробега одного луча</translation>
    </message>
</context>
<context>
    <name>Parameter::TimedRecording</name>
    <message>
        <source>Enables recording time-based timer.</source>
        <translation>Включает таймер записи по времени.</translation>
    </message>
    <message>
        <source>Timed recording</source>
        <translation>Запись по таймеру</translation>
    </message>
</context>
<context>
    <name>Parameter::Tol</name>
    <message>
        <source>Tolerance %1</source>
        <translation>Допуск %1</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DAC curve, in dB or percentage relative to the main DAC curve.</source>
        <translation>Ослабление промежуточной кривой DAC в дБ или процентах относительно основной кривой DAC.</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DGS curve, in dB or percentage relative to the main DGS curve.</source>
        <translation>Ослабление промежуточной кривой DGS в дБ или процентах относительно основной кривой DGS.</translation>
    </message>
</context>
<context>
    <name>Parameter::TopBevelWidth</name>
    <message>
        <source>Length of top bevel from one side to the other, including the gap.</source>
        <translation>Длина верхнего скоса от одной стороны до другой, включая зазор.</translation>
    </message>
    <message>
        <source>Top Bevel Width</source>
        <translation>Ширина верхнего скоса</translation>
    </message>
</context>
<context>
    <name>Parameter::TopRuler</name>
    <message>
        <source>Top Ruler</source>
        <translation>Верхняя линейка</translation>
    </message>
    <message>
        <source>Enable top ruler display.</source>
        <translation>Включить отображение верхней линейки.</translation>
    </message>
</context>
<context>
    <name>Parameter::TransferLoss</name>
    <message>
        <source>Transfer Loss</source>
        <translation>Потери передачи</translation>
    </message>
    <message>
        <source>Transfer Loss - Gain compensation due to surface contact.</source>
        <translation>Потери передачи - компенсация усиления из-за поверхностного контакта.</translation>
    </message>
</context>
<context>
    <name>Parameter::Translate</name>
    <message>
        <source>Translate</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Translation of the reference plane for S-scan deflection. Very important for pitch-&amp;-catch skewed scans.</source>
        <translation>Перемещение опорной плоскости для отклонения S-Scan. Очень важно для развёрнутых сканирований по раздельной схеме.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateX</name>
    <message>
        <source>Translate X</source>
        <translation>Перемещение X</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>Перемещение ПЭП по оси x относительно начала координат (центральной линии).</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateY</name>
    <message>
        <source>Translate Y</source>
        <translation>Перемещение Y</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>Перемещение ПЭП по оси y относительно начала координат.</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateZ</name>
    <message>
        <source>Translate Z</source>
        <translation>Перемещение Z</translation>
    </message>
    <message>
        <source>Translate the probe in the z axis according to the origin.</source>
        <translation>Перемещение ПЭП по оси z относительно начала координат.</translation>
    </message>
</context>
<context>
    <name>Parameter::TravelMode</name>
    <message>
        <source>Choose the way time-base is interpreted.  Half is for pulse-echo. Full is for pitch-&amp;-catch or tandem.</source>
        <translation>Выберите способ интерпретации развёртки. «Половина» — для совмещённой схемы (эхо). «Полный» — для раздельной или тандемной схемы.</translation>
    </message>
    <message>
        <source>Travel Mode</source>
        <translation>Режим пробега</translation>
    </message>
</context>
<context>
    <name>Parameter::Trigger</name>
    <message>
        <source>"At PRF" only works using a single non-averaged rectified UT scan</source>
        <translation>«По PRF» работает только с одним выпрямленным сканированием УЗК без усреднения</translation>
    </message>
    <message>
        <source>"At PRF" is restricted to single axis encoding (Scan Axis Only).</source>
        <translation>«По PRF» ограничено кодированием по одной оси (только ось сканирования).</translation>
    </message>
    <message>
        <source>Trigger at</source>
        <translation>Запуск по</translation>
    </message>
    <message>
        <source>Trigger scan continuously or according to the encoder position.</source>
        <translation>Запускать сканирование непрерывно или по положению энкодера.</translation>
    </message>
</context>
<context>
    <name>Parameter::TrueDepthValue</name>
    <message>
        <source>(Corrected for part thickness)</source>
        <translation>(С поправкой на толщину детали)</translation>
    </message>
</context>
<context>
    <name>Parameter::Type</name>
    <message>
        <source>Hardware encoders must be of same kind.</source>
        <translation>Аппаратные энкодеры должны быть одного типа.</translation>
    </message>
    <message>
        <source>%1 Enc Type</source>
        <translation>Тип энк. %1</translation>
    </message>
    <message>
        <source>%1 Encoder Type</source>
        <translation>Тип энкодера %1</translation>
    </message>
    <message>
        <source>Defines the kind of probe used.</source>
        <translation>Задаёт тип используемого ПЭП.</translation>
    </message>
    <message>
        <source>Defines which specific type of scan this is.</source>
        <translation>Задаёт конкретный тип этого сканирования.</translation>
    </message>
    <message>
        <source>Probe Type</source>
        <translation>Тип ПЭП</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Тип сканирования</translation>
    </message>
    <message>
        <source>Shape of the weld.</source>
        <translation>Форма сварного шва.</translation>
    </message>
    <message>
        <source>The shape of the wedge (if any).</source>
        <translation>Форма призмы (если есть).</translation>
    </message>
    <message>
        <source>The type of encoder for axis %1</source>
        <translation>Тип энкодера для оси %1</translation>
    </message>
    <message>
        <source>Wedge Type</source>
        <translation>Тип призмы</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Сварной шов</translation>
    </message>
    <message>
        <source>Weld Type</source>
        <translation>Тип сварного шва</translation>
    </message>
    <message>
        <source>View Type</source>
        <translation>Тип вида</translation>
    </message>
</context>
<context>
    <name>Parameter::UIPalette</name>
    <message>
        <source>Background Color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Colors used in the user interface.</source>
        <translation>Цвета интерфейса пользователя.</translation>
    </message>
</context>
<context>
    <name>Parameter::UnitSystem</name>
    <message>
        <source>Measurement system used by the device.</source>
        <translation>Система измерений, используемая прибором.</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Система единиц</translation>
    </message>
</context>
<context>
    <name>Parameter::UserScanType</name>
    <message>
        <source>Phased Array scans are not supported on curved surfaces.</source>
        <translation>Сканирования с ФР не поддерживаются на криволинейных поверхностях.</translation>
    </message>
    <message>
        <source>Quantity of PA scans is over the limit of %1.</source>
        <translation>Число сканирований с ФР превышает предел %1.</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element(incl. TOFD) scans is over the limit of %1.</source>
        <translation>Число одноэлементных сканирований (включая TOFD) превышает предел %1.</translation>
    </message>
    <message>
        <source>Quantity of scans is over the limit of %1.</source>
        <translation>Число сканирований превышает предел %1.</translation>
    </message>
    <message>
        <source>Defines the specific type of scan.</source>
        <translation>Задаёт конкретный тип сканирования.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>Parameter::UserState</name>
    <message>
        <source>Cannot start analysis: </source>
        <translation>Невозможно начать анализ: </translation>
    </message>
    <message>
        <source>Cannot start acquisition: </source>
        <translation>Невозможно начать сбор данных: </translation>
    </message>
    <message>
        <source>User Requested State</source>
        <translation>Состояние, запрошенное пользователем</translation>
    </message>
    <message>
        <source>state</source>
        <translation>состояние</translation>
    </message>
</context>
<context>
    <name>Parameter::Velocity</name>
    <message>
        <source>The current material velocity used by this scan.</source>
        <translation>Текущая скорость в материале, используемая этим сканированием.</translation>
    </message>
</context>
<context>
    <name>Parameter::VerticalGrid</name>
    <message>
        <source>Vertical Grid</source>
        <translation>Вертикальная сетка</translation>
    </message>
    <message>
        <source>Enable vertical grid display.</source>
        <translation>Включить отображение вертикальной сетки.</translation>
    </message>
</context>
<context>
    <name>Parameter::View2dType</name>
    <message>
        <source>View Type</source>
        <translation>Тип вида</translation>
    </message>
</context>
<context>
    <name>Parameter::View3DInfo</name>
    <message>
        <source>3D Views Info</source>
        <translation>Сведения о 3D-видах</translation>
    </message>
    <message>
        <source>Insert 3D view images in report.</source>
        <translation>Вставить изображения 3D-видов в отчёт.</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewOrientation</name>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Point of view for the 3D display.</source>
        <translation>Точка обзора для 3D-отображения.</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewTag</name>
    <message>
        <source>Show Measures</source>
        <translation>Показать измерения</translation>
    </message>
    <message>
        <source>Show Measures in View</source>
        <translation>Показать измерения в виде</translation>
    </message>
    <message>
        <source>Enable the display of cursor measurement overlays in the view area.</source>
        <translation>Включить отображение наложений измерений курсоров в области вида.</translation>
    </message>
</context>
<context>
    <name>Parameter::VirtualChannelQty</name>
    <message>
        <source>Virt. Chan. Qty</source>
        <translation>Кол-во вирт. каналов</translation>
    </message>
    <message>
        <source>Virtual Channel Quantity</source>
        <translation>Число виртуальных каналов</translation>
    </message>
</context>
<context>
    <name>Parameter::WarningInfo</name>
    <message>
        <source>Insert the warnings details into the report.</source>
        <translation>Вставить в отчёт сведения о предупреждениях.</translation>
    </message>
    <message>
        <source>Warnings Info</source>
        <translation>Предупреждения</translation>
    </message>
</context>
<context>
    <name>Parameter::WaveMode</name>
    <message>
        <source>Tells the system which material wave mode to use : Longitudinal (LW) or Shear (SW). Snell's law used accordingly.</source>
        <translation>Указывает системе тип волны в материале: продольная (LW) или поперечная (SW). Закон Снеллиуса применяется соответственно.</translation>
    </message>
    <message>
        <source>Tells the system which material wave mode to use: Longitudinal (LW) or Shear (SW). For mono-element, set before setting Refracted Angle below.</source>
        <translation>Указывает системе тип волны в материале: продольная (LW) или поперечная (SW). Для одноэлементного ПЭП задайте до установки угла преломления ниже.</translation>
    </message>
    <message>
        <source>Wave Mode</source>
        <translation>Тип волны</translation>
    </message>
</context>
<context>
    <name>Parameter::Wedge</name>
    <message>
        <source>W%1 - %2</source>
        <translation>Пр%1 - %2</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeCoordinate</name>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayCalStatus</name>
    <message>
        <source>Calibration status of wedge delay.</source>
        <translation>Статус калибровки задержки в призме.</translation>
    </message>
    <message>
        <source>Wedge Delay Cal Status</source>
        <translation>Статус калибр. задержки в призме</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReference</name>
    <message>
        <source>Depth or Path of the reference used to calibrate the Wedge Delay.</source>
        <translation>Глубина или путь опорного отражателя для калибровки задержки в призме.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation>Опорн. тип</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>Тип опорного отражателя</translation>
    </message>
    <message>
        <source>Wedge delay reference type.</source>
        <translation>Тип опорного отражателя задержки в призме.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayTolerance</name>
    <message>
        <source>Sets the tolerance of the error in wedge delay, used in the delay correction wizard.</source>
        <translation>Задаёт допуск погрешности задержки в призме для мастера коррекции задержки.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDisplay</name>
    <message>
        <source>Wedge</source>
        <translation>Призма</translation>
    </message>
    <message>
        <source>Enable wedge display.</source>
        <translation>Включить отображение призмы.</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeInfo</name>
    <message>
        <source>Insert the wedge configuration details into the report.</source>
        <translation>Вставить в отчёт сведения о настройке призмы.</translation>
    </message>
    <message>
        <source>Wedge Info</source>
        <translation>Сведения о призме</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgePosition</name>
    <message>
        <source>The wedge sits on a surface without radius (the part is as thick as its radius).</source>
        <translation>Призма установлена на поверхность без радиуса (толщина детали равна её радиусу).</translation>
    </message>
</context>
<context>
    <name>Parameter::Width</name>
    <message>
        <source>%1 Bevel Width</source>
        <translation>Ширина скоса %1</translation>
    </message>
    <message>
        <source>%1 Width</source>
        <translation>Ширина %1</translation>
    </message>
    <message>
        <source>Length from root gap center to the weld side.</source>
        <translation>Длина от центра зазора в корне до боковой стороны шва.</translation>
    </message>
    <message>
        <source>Length of the wedge front. In most cases, this is the shortest dimension.</source>
        <translation>Длина передней грани призмы. Обычно это наименьший размер.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
</context>
<context>
    <name>Parameter::WindowDisplay</name>
    <message>
        <source>Scan Area</source>
        <translation>Зона сканирования</translation>
    </message>
    <message>
        <source>Enable scan area display.</source>
        <translation>Включить отображение зоны сканирования.</translation>
    </message>
</context>
<context>
    <name>Parameter::WireDisplay</name>
    <message>
        <source>Wire Frame Display</source>
        <translation>Каркасное отображение</translation>
    </message>
    <message>
        <source>Enable wire frame display. Shows only the contour of the wedge.</source>
        <translation>Включить каркасное отображение. Показывается только контур призмы.</translation>
    </message>
</context>
<context>
    <name>Parameter::WizardType</name>
    <message>
        <source>Calibration Mode</source>
        <translation>Режим калибровки</translation>
    </message>
    <message>
        <source>Select the TCG calibration mode.</source>
        <translation>Выберите режим калибровки TCG.</translation>
    </message>
</context>
<context>
    <name>Parameter::WorldCoordinate</name>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>Parameter::XOffset</name>
    <message>
        <source>X Offset</source>
        <translation>Смещение X</translation>
    </message>
    <message>
        <source>The distance between the exit point and the wedge front.</source>
        <translation>Расстояние между точкой выхода и передней гранью призмы.</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomSmallestAxisSize</name>
    <message>
        <source>Zoom Axis</source>
        <translation>Ось масштаба</translation>
    </message>
    <message>
        <source>Zoom Smallest Axis factor.</source>
        <translation>Коэффициент масштаба наименьшей оси.</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomView</name>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Zoom factor.</source>
        <translation>Коэффициент масштаба.</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomView2</name>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Zoom factor.</source>
        <translation>Коэффициент масштаба.</translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>A</source>
        <translation>А</translation>
    </message>
    <message>
        <source>Ah</source>
        <translation>А·ч</translation>
    </message>
    <message>
        <source>B</source>
        <translation>Б</translation>
    </message>
    <message>
        <source>B/s</source>
        <translation>Б/с</translation>
    </message>
    <message>
        <source>FL</source>
        <translation>ФЗ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>GB/s</source>
        <translation>ГБ/с</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>КБ/с</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>МБ/с</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>МГц</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>об/мин</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>дБ</translation>
    </message>
    <message>
        <source>dB/in</source>
        <translation>дБ/дюйм</translation>
    </message>
    <message>
        <source>dB/m</source>
        <translation>дБ/м</translation>
    </message>
    <message>
        <source>dB/mm</source>
        <translation>дБ/мм</translation>
    </message>
    <message>
        <source>dB/µs</source>
        <translation>дБ/мкс</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>кадр/с</translation>
    </message>
    <message>
        <source>frm</source>
        <translation>кадр</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>фут</translation>
    </message>
    <message>
        <source>g/mm³</source>
        <translation>г/мм³</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>in</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>in/s</source>
        <translation>дюйм/с</translation>
    </message>
    <message>
        <source>in/µs</source>
        <translation>дюйм/мкс</translation>
    </message>
    <message>
        <source>in²</source>
        <translation>дюйм²</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>кГц</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>м/с</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>мм/с</translation>
    </message>
    <message>
        <source>mm/µs</source>
        <translation>мм/мкс</translation>
    </message>
    <message>
        <source>mm²</source>
        <translation>мм²</translation>
    </message>
    <message>
        <source>ns</source>
        <translation>нс</translation>
    </message>
    <message>
        <source>rad</source>
        <translation>рад</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>spl/in</source>
        <translation>отсч/дюйм</translation>
    </message>
    <message>
        <source>spl/mm</source>
        <translation>отсч/мм</translation>
    </message>
    <message>
        <source>ticks/in</source>
        <translation>имп/дюйм</translation>
    </message>
    <message>
        <source>ticks/mm</source>
        <translation>имп/мм</translation>
    </message>
    <message>
        <source>ticks/°</source>
        <translation>имп/°</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>µs</source>
        <translation>мкс</translation>
    </message>
</context>
</TS>
