<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AngularCalibration</name>
    <message>
        <source>the configuration refused it.</source>
        <translation>конфигурация отклонила это.</translation>
    </message>
    <message>
        <source>Run the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>Выполните калибровку задержки в призме или чувствительности в её виде калибровочной кривой.</translation>
    </message>
    <message>
        <source>The wedge delay and sensitivity calibrations need a sectorial or linear scan.</source>
        <translation>Калибровкам задержки в призме и чувствительности нужно секторное или линейное сканирование.</translation>
    </message>
    <message>
        <source>The view holds no measurement of the scan's %1 focal laws yet: move the probe over the reference reflector.</source>
        <translation>В виде ещё нет измерений %1 фокальных законов сканирования: переместите ПЭП над опорным отражателем.</translation>
    </message>
    <message>
        <source>Focal law %1 has no echo in the calibration zone: move the probe over the reference reflector, or adjust the zone.</source>
        <translation>У фокального закона %1 нет эхосигнала в зоне калибровки: переместите ПЭП над опорным отражателем или настройте зону.</translation>
    </message>
    <message>
        <source>The wedge delay reference is not reached by every focal law of the scan.</source>
        <translation>Опорная точка задержки в призме достигается не всеми фокальными законами сканирования.</translation>
    </message>
    <message>
        <source>The wedge delay calibration is accepted; the measured echoes lay up to %1 mm from the reference.</source>
        <translation>Калибровка задержки в призме принята; измеренные эхосигналы отстоят от опорного не более чем на %1 мм.</translation>
    </message>
    <message>
        <source>Unable to accept the calibration: %1</source>
        <translation>Не удалось принять калибровку: %1</translation>
    </message>
    <message>
        <source>The sensitivity correction cannot be computed.</source>
        <translation>Не удаётся вычислить поправку чувствительности.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is accepted; the measured amplitudes lay up to %1 % from the reference.</source>
        <translation>Калибровка чувствительности принята; измеренные амплитуды отличаются от опорной не более чем на %1 %.</translation>
    </message>
    <message>
        <source>Clear the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>Сбросьте калибровку задержки в призме или чувствительности в её виде калибровочной кривой.</translation>
    </message>
    <message>
        <source>The wedge delay calibration is cleared.</source>
        <translation>Калибровка задержки в призме сброшена.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is cleared.</source>
        <translation>Калибровка чувствительности сброшена.</translation>
    </message>
    <message>
        <source>Unable to clear the calibration: %1</source>
        <translation>Не удалось сбросить калибровку: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationModel</name>
    <message>
        <source>Lock</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
</context>
<context>
    <name>AnnotationPreferenceDialog</name>
    <message>
        <source>Annotations Columns</source>
        <translation>Столбцы аннотаций</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>AnnotationPrefsModel</name>
    <message>
        <source>Column</source>
        <translation>Столбец</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Определение</translation>
    </message>
</context>
<context>
    <name>AnnotationPropertyDialog</name>
    <message>
        <source>Bonding</source>
        <translation>Склейка</translation>
    </message>
    <message>
        <source>Amplitude defect zone</source>
        <translation>Зона дефекта по амплитуде</translation>
    </message>
    <message>
        <source>Amplitude detection mode</source>
        <translation>Режим обнаружения по амплитуде</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>дБ</translation>
    </message>
    <message>
        <source>%FSH</source>
        <translation>% ВЭ</translation>
    </message>
    <message>
        <source>Thickness defect zone</source>
        <translation>Зона дефекта по толщине</translation>
    </message>
    <message>
        <source>Defect Zone</source>
        <translation>Зона дефекта</translation>
    </message>
</context>
<context>
    <name>AnnotationTableView</name>
    <message>
        <source>No Annotations</source>
        <translation>Нет аннотаций</translation>
    </message>
</context>
<context>
    <name>AnnotationWidget</name>
    <message>
        <source>Annotations</source>
        <translation>Аннотации</translation>
    </message>
</context>
<context>
    <name>BaseTreeView</name>
    <message>
        <source>No items</source>
        <translation>Нет элементов</translation>
    </message>
</context>
<context>
    <name>BeamformerEncoderMaxSpeed</name>
    <message>
        <source>Encoder precision cannot be guaranteed over %1.</source>
        <translation>Точность энкодера не гарантируется выше %1.</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropDepth</name>
    <message>
        <source>6db Drop Depth</source>
        <translation>Глубина по спаду 6 дБ</translation>
    </message>
    <message>
        <source>The 6db Drop depth axis position in the box</source>
        <translation>Положение по спаду 6 дБ на оси глубины в рамке</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropIndex</name>
    <message>
        <source>6db Drop Index</source>
        <translation>Индексация по спаду 6 дБ</translation>
    </message>
    <message>
        <source>The 6db Drop index axis position in the box</source>
        <translation>Положение по спаду 6 дБ на оси индексации в рамке</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropScan</name>
    <message>
        <source>6db Drop Scan</source>
        <translation>Сканирование по спаду 6 дБ</translation>
    </message>
    <message>
        <source>The 6db Drop scan axis position in the box</source>
        <translation>Положение по спаду 6 дБ на оси сканирования в рамке</translation>
    </message>
</context>
<context>
    <name>Box::6dbDropArea</name>
    <message>
        <source>6db Drop Area</source>
        <translation>Площадь по спаду 6 дБ</translation>
    </message>
    <message>
        <source>The 6db Drop Area in the box</source>
        <translation>Площадь по спаду 6 дБ в рамке</translation>
    </message>
</context>
<context>
    <name>Box::Area</name>
    <message>
        <source>Box Area</source>
        <translation>Площадь рамки</translation>
    </message>
    <message>
        <source>The area of the box.</source>
        <translation>Площадь рамки.</translation>
    </message>
</context>
<context>
    <name>Box::BondingRation</name>
    <message>
        <source>Bonding Ratio</source>
        <translation>Доля склейки</translation>
    </message>
    <message>
        <source>The bonding ratio in the box</source>
        <translation>Доля склейки в рамке</translation>
    </message>
</context>
<context>
    <name>Box::CenterPos</name>
    <message>
        <source>Box Center Pos</source>
        <translation>Центр рамки</translation>
    </message>
    <message>
        <source>The center point of the box</source>
        <translation>Центральная точка рамки</translation>
    </message>
</context>
<context>
    <name>Box::Height</name>
    <message>
        <source>Box Height</source>
        <translation>Высота рамки</translation>
    </message>
    <message>
        <source>The height of the box.</source>
        <translation>Высота рамки.</translation>
    </message>
</context>
<context>
    <name>Box::MaxRefDbValue</name>
    <message>
        <source>Max reference dB value</source>
        <translation>Макс. значение в опорных дБ</translation>
    </message>
    <message>
        <source>The max value point in reference dB in the box</source>
        <translation>Точка максимального значения в опорных дБ в рамке</translation>
    </message>
</context>
<context>
    <name>Box::MaxValue</name>
    <message>
        <source>Max Value</source>
        <translation>Макс. значение</translation>
    </message>
    <message>
        <source>The max value point in the box</source>
        <translation>Точка максимального значения в рамке</translation>
    </message>
</context>
<context>
    <name>Box::MeanValue</name>
    <message>
        <source>Mean Value</source>
        <translation>Среднее значение</translation>
    </message>
    <message>
        <source>The mean value in the box</source>
        <translation>Среднее значение в рамке</translation>
    </message>
</context>
<context>
    <name>Box::MinValue</name>
    <message>
        <source>Min Value</source>
        <translation>Мин. значение</translation>
    </message>
    <message>
        <source>The min value point in the box</source>
        <translation>Точка минимального значения в рамке</translation>
    </message>
</context>
<context>
    <name>Box::StandardDeviation</name>
    <message>
        <source>Standard Deviation</source>
        <translation>Стандартное отклонение</translation>
    </message>
    <message>
        <source>The standard deviation in the box</source>
        <translation>Стандартное отклонение в рамке</translation>
    </message>
</context>
<context>
    <name>Box::Width</name>
    <message>
        <source>Box Width</source>
        <translation>Ширина рамки</translation>
    </message>
    <message>
        <source>The width of the box.</source>
        <translation>Ширина рамки.</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <source>3-level Threshold</source>
        <translation>Порог 3 уровня</translation>
    </message>
    <message>
        <source>3-level Threshold Inverted</source>
        <translation>Порог 3 уровня (инверсия)</translation>
    </message>
    <message>
        <source>ABF Amplitude</source>
        <translation>Амплитуда ABF</translation>
    </message>
    <message>
        <source>ABF Amplitude Inverted</source>
        <translation>Амплитуда ABF (инверсия)</translation>
    </message>
    <message>
        <source>Aeronautic</source>
        <translation>Авиационная</translation>
    </message>
    <message>
        <source>Aeronautic Inverted</source>
        <translation>Авиационная (инверсия)</translation>
    </message>
    <message>
        <source>Cubic Law</source>
        <translation>Кубический закон</translation>
    </message>
    <message>
        <source>Cubic Law Inverted</source>
        <translation>Кубический закон (инверсия)</translation>
    </message>
    <message>
        <source>Fire Ice</source>
        <translation>Огонь и лёд</translation>
    </message>
    <message>
        <source>Fire Ice Inverted</source>
        <translation>Огонь и лёд (инверсия)</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Grayscale Inverted</source>
        <translation>Оттенки серого (инверсия)</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Радуга</translation>
    </message>
    <message>
        <source>Rainbow Inverted</source>
        <translation>Радуга (инверсия)</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Spectrum Inverted</source>
        <translation>Спектр (инверсия)</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>TOFD Inverted</source>
        <translation>TOFD (инверсия)</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Тепловая</translation>
    </message>
    <message>
        <source>Thermal Inverted</source>
        <translation>Тепловая (инверсия)</translation>
    </message>
</context>
<context>
    <name>Config::ProductMap</name>
    <message>
        <source>"%1" is not a supported product.  DO NOT USE THIS UTCFG/UTDATA FILE AS THIS MAY LEAD TO DATA CORRUPTION.  You may need to update your %2 software.  Please contact support for additional help regarding this message.</source>
        <translation>«%1» не является поддерживаемым изделием. НЕ ИСПОЛЬЗУЙТЕ ЭТОТ ФАЙЛ UTCFG/UTDATA: ЭТО МОЖЕТ ПРИВЕСТИ К ПОВРЕЖДЕНИЮ ДАННЫХ. Возможно, требуется обновить программу %2. За дополнительной помощью по этому сообщению обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>The description of product "%1" (%2) is damaged.</source>
        <translation>Описание изделия «%1» (%2) повреждено.</translation>
    </message>
</context>
<context>
    <name>ConfigTreeItem</name>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>3D Views</source>
        <translation>3D-виды</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>Общее</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Деталь</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>План</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Геометрия</translation>
    </message>
    <message>
        <source>Acquisition Layout</source>
        <translation>Компоновка сбора данных</translation>
    </message>
    <message>
        <source>Layout (MultiScan)</source>
        <translation>Компоновка (мультискан)</translation>
    </message>
    <message>
        <source>User Layouts</source>
        <translation>Компоновки пользователя</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Standard Layouts</source>
        <translation>Стандартные компоновки</translation>
    </message>
</context>
<context>
    <name>Cursor</name>
    <message>
        <source>Scan used by this Position was not found</source>
        <translation>Сканирование, используемое этой позицией, не найдено</translation>
    </message>
</context>
<context>
    <name>Cursor::AbsoluteLength</name>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>Расстояние между 2 точками.</translation>
    </message>
</context>
<context>
    <name>Cursor::CursorWidth</name>
    <message>
        <source>Gate Width</source>
        <translation>Ширина строба</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>Расстояние между 2 точками.</translation>
    </message>
    <message>
        <source>The width of the gate cursor</source>
        <translation>Ширина курсора строба</translation>
    </message>
</context>
<context>
    <name>Cursor::GateAlarm</name>
    <message>
        <source>Gate Alarm</source>
        <translation>Сигнализация строба</translation>
    </message>
    <message>
        <source>Activates the alarm when the signal is above or under the gate threshold.</source>
        <translation>Включает сигнализацию, когда сигнал выше или ниже порога строба.</translation>
    </message>
</context>
<context>
    <name>Cursor::TriggeredBy</name>
    <message>
        <source>Triggered by</source>
        <translation>Срабатывание по</translation>
    </message>
    <message>
        <source>Reference point used for measures.</source>
        <translation>Опорная точка для измерений.</translation>
    </message>
</context>
<context>
    <name>CursorList</name>
    <message>
        <source>LayoutID %1 not found in CursorList</source>
        <translation>LayoutID %1 не найден в списке курсоров</translation>
    </message>
</context>
<context>
    <name>CursorPos</name>
    <message>
        <source>No exit points found</source>
        <translation>Точки выхода не найдены</translation>
    </message>
    <message>
        <source>Focal law %1 is outside the %2 exit points</source>
        <translation>Фокальный закон %1 вне %2 точек выхода</translation>
    </message>
    <message>
        <source>The part has no true geometry</source>
        <translation>У детали нет истинной геометрии</translation>
    </message>
    <message>
        <source>Not enough exit points</source>
        <translation>Недостаточно точек выхода</translation>
    </message>
    <message>
        <source>Not a sectorial scan, impossible to set a different angle than what the scan requires.</source>
        <translation>Сканирование не секторное: невозможно задать угол, отличный от требуемого сканированием.</translation>
    </message>
</context>
<context>
    <name>CursorReading</name>
    <message>
        <source>Mat Loss</source>
        <translation>Потеря мат.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Расст.</translation>
    </message>
</context>
<context>
    <name>DGSCurve</name>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01)</source>
        <translation>Эффективный диаметр преобразователя (PED) слишком мал (&lt; 0.01)</translation>
    </message>
    <message>
        <source>Reference reflector is out of range.</source>
        <translation>Опорный отражатель вне диапазона.</translation>
    </message>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01).</source>
        <translation>Эффективный диаметр преобразователя (PED) слишком мал (&lt; 0.01).</translation>
    </message>
    <message>
        <source>Near Field (NFL) is too small (&lt; 0.01).</source>
        <translation>Ближняя зона (NFL) слишком мала (&lt; 0.01).</translation>
    </message>
    <message>
        <source>Reference echo is out of range (0.7 - 100 Nearfields).</source>
        <translation>Опорный эхосигнал вне диапазона (0.7 - 100 ближних зон).</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is short of %2, 0.7 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>Опорный эхосигнал вне диапазона кривой DGS: его путь %1 меньше %2, 0.7 длины ближней зоны. Измените «DGS Длина ближней зоны» на странице «Сканирование».</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is past %2, 100 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>Опорный эхосигнал вне диапазона кривой DGS: его путь %1 больше %2, 100 длин ближней зоны. Измените «DGS Длина ближней зоны» на странице «Сканирование».</translation>
    </message>
    <message>
        <source>Unable to calculate DSR from reference; check the calibration, reference type and size.</source>
        <translation>Не удаётся вычислить DSR по опорному сигналу; проверьте калибровку, тип и размер опорного отражателя.</translation>
    </message>
    <message>
        <source>The DGS reference echo accepted.</source>
        <translation>Опорный эхосигнал DGS принят.</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>The hardware profile %1 is damaged (%2); the built-in profile is used.</source>
        <translation>Профиль оборудования %1 повреждён (%2); используется встроенный профиль.</translation>
    </message>
</context>
<context>
    <name>EchoplanMainWindow</name>
    <message>
        <source>New File</source>
        <translation>Новый файл</translation>
    </message>
    <message>
        <source>The emulated device did not find its data file %1 in any of these places:
%2</source>
        <translation>Эмулируемое устройство не нашло файл данных %1 ни в одном из этих мест:
%2</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Сбор данных</translation>
    </message>
    <message>
        <source>Defect zone</source>
        <translation>Зона дефекта</translation>
    </message>
    <message>
        <source>A recorded file is replayed as it was recorded: its acquisition state cannot change while it is open.</source>
        <translation>Записанный файл воспроизводится так, как он был записан: его состояние сбора данных не может измениться, пока он открыт.</translation>
    </message>
    <message>
        <source>A configuration opened from a file keeps the acquisition state it was opened in while it is open.</source>
        <translation>Конфигурация, открытая из файла, сохраняет состояние сбора данных, в котором она была открыта, пока она открыта.</translation>
    </message>
    <message>
        <source>The configuration refused the state %1.</source>
        <translation>Конфигурация отклонила состояние %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Data files (*.utdata)</source>
        <translation>Файлы данных (*.utdata)</translation>
    </message>
    <message>
        <source>Configuration files (*.utcfg)</source>
        <translation>Файлы конфигурации (*.utcfg)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.

Save it under a name of your choice?</source>
        <translation>Файл %1 невозможно записать: %2.

Сохранить его под выбранным вами именем?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened.

Save it under a name of your choice?</source>
        <translation>Файл %1 был удалён или переименован после открытия.

Сохранить его под выбранным вами именем?</translation>
    </message>
    <message>
        <source>The set-up was saved to %1.

The recording is not saved yet: save it as a data file (*.utdata) to keep it.</source>
        <translation>Настройка сохранена в %1.

Запись ещё не сохранена: сохраните её как файл данных (*.utdata), чтобы сохранить.</translation>
    </message>
    <message>
        <source>Recording not saved</source>
        <translation>Запись не сохранена</translation>
    </message>
    <message>
        <source>The recording was saved to %1 with the set-up it was recorded with. Changed after it stopped, and not part of it: %2.</source>
        <translation>Запись сохранена в %1 с настройкой, с которой она была сделана. Изменено после остановки и не входит в неё: %2.</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Запись сохранена</translation>
    </message>
    <message>
        <source>Save cancelled</source>
        <translation>Сохранение отменено</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 и ещё %2</translation>
    </message>
    <message>
        <source>References A-Scan files imported limit (%1) is already reached.</source>
        <translation>Достигнут предел числа импортированных файлов опорных A-Scan (%1).</translation>
    </message>
    <message>
        <source>Import Reference A-Scan CSV File</source>
        <translation>Импорт CSV-файла опорного A-Scan</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported successfully, see A-Scan view properties panel.</source>
        <translation>Файл опорного A-Scan успешно импортирован, см. панель свойств вида A-Scan.</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported, see A-Scan view properties panel. Rows taken: %1; rows dropped: %2 (lines %3).</source>
        <translation>Файл опорного A-скана импортирован, см. панель свойств вида A-скан. Принято строк: %1; отброшено строк: %2 (строки %3).</translation>
    </message>
    <message>
        <source>File %1 has no usable data row: nothing was imported.</source>
        <translation>В файле %1 нет пригодных строк данных: ничего не импортировано.</translation>
    </message>
    <message>
        <source>Rows dropped: %1 (lines %2).</source>
        <translation>Отброшено строк: %1 (строки %2).</translation>
    </message>
    <message>
        <source>File %1 cannot be opened. Only Orvane CSV Ref. A-Scan files can be imported.</source>
        <translation>Не удаётся открыть файл %1. Импортировать можно только CSV-файлы опорных A-Scan Orvane.</translation>
    </message>
    <message>
        <source>Orvane files (*.utcfg *.utdata)</source>
        <translation>Файлы Orvane (*.utcfg *.utdata)</translation>
    </message>
    <message>
        <source>Config files (*.utcfg)</source>
        <translation>Файлы конфигурации (*.utcfg)</translation>
    </message>
    <message>
        <source>Session files (*.utsession)</source>
        <translation>Файлы сеансов (*.utsession)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>File %1 not found.</source>
        <translation>Файл %1 не найден.</translation>
    </message>
    <message>
        <source>File %1 or a file with the same name is already opened.</source>
        <translation>Файл %1 или файл с тем же именем уже открыт.</translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation>Версия файла: %1</translation>
    </message>
    <message>
        <source>Cannot load %1 because it was made by a future version of the software</source>
        <translation>Невозможно загрузить %1: он создан более новой версией программы</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Ошибка загрузки файла</translation>
    </message>
    <message>
        <source>This file was created using an earlier version of the software.
If you proceed, review your parameters carefully.</source>
        <translation>Этот файл создан более ранней версией программы.
Если продолжите, внимательно проверьте параметры.</translation>
    </message>
    <message>
        <source>Error loading file, the configuration is invalid or corrupt.
Reason: %1</source>
        <translation>Ошибка загрузки файла: конфигурация недействительна или повреждена.
Причина: %1</translation>
    </message>
    <message>
        <source>The file %1 opens for reading only: %2. Changes can be saved under another name with Save As.</source>
        <translation>Файл %1 открыт только для чтения: %2. Изменения можно сохранить под другим именем командой «Сохранить как».</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>The file %1 is cut short at %2 bytes, inside its index: its %3 frames, all whole, are shown, and it opens for reading only.</source>
        <translation>Файл %1 обрывается на %2 байтах, внутри своего индекса: показаны его %3 кадров, все целые, и он открыт только для чтения.</translation>
    </message>
    <message>
        <source>The file %1 is open for writing in another program. What is saved there or here replaces what the other saved.</source>
        <translation>Файл %1 открыт для записи в другой программе. То, что сохранено там или здесь, заменяет сохранённое другой программой.</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>Ошибка загрузки файла: %1</translation>
    </message>
    <message>
        <source>the file %1 left the file list</source>
        <translation>файл %1 удалён из списка файлов</translation>
    </message>
    <message>
        <source>This file contains acquisition data, but its configuration is invalid. Data analysis features will not be available. 

Reason: %1</source>
        <translation>Файл содержит данные контроля, но его конфигурация недействительна. Функции анализа данных будут недоступны.

Причина: %1</translation>
    </message>
    <message>
        <source>The recording was saved, but it cannot be replayed.
Reason: %1</source>
        <translation>Запись сохранена, но её нельзя воспроизвести.
Причина: %1</translation>
    </message>
    <message>
        <source>Unable to create file:
%1</source>
        <translation>Не удалось создать файл:
%1</translation>
    </message>
    <message>
        <source>Error creating config file</source>
        <translation>Ошибка создания файла конфигурации</translation>
    </message>
    <message>
        <source>Select target product</source>
        <translation>Выбор целевого изделия</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>Панели &amp;инструментов</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Компоновка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Rulers</source>
        <translation>&amp;Линейки</translation>
    </message>
    <message>
        <source>&amp;Grids</source>
        <translation>С&amp;етки</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>О&amp;тчёт</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>the session file %1 does not exist: it was moved, renamed or deleted.</source>
        <translation>файл сеанса %1 не существует: он был перемещён, переименован или удалён.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a session file.</source>
        <translation>%1 — это папка, а не файл сеанса.</translation>
    </message>
    <message>
        <source>the session file %1 cannot be read: %2.</source>
        <translation>не удаётся прочитать файл сеанса %1: %2.</translation>
    </message>
    <message>
        <source>Cannot save empty session.</source>
        <translation>Невозможно сохранить пустой сеанс.</translation>
    </message>
    <message>
        <source>Error saving session</source>
        <translation>Ошибка сохранения сеанса</translation>
    </message>
    <message>
        <source>Cannot save session containing unsaved new files.</source>
        <translation>Невозможно сохранить сеанс с несохранёнными новыми файлами.</translation>
    </message>
    <message>
        <source>Save session as...</source>
        <translation>Сохранить сеанс как...</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить?</translation>
    </message>
    <message>
        <source>the window has no sheets</source>
        <translation>в окне нет листов</translation>
    </message>
    <message>
        <source>Error saving session: %1</source>
        <translation>Ошибка сохранения сеанса: %1</translation>
    </message>
    <message>
        <source>Load session...</source>
        <translation>Загрузить сеанс...</translation>
    </message>
    <message>
        <source>Error loading session: %1</source>
        <translation>Ошибка загрузки сеанса: %1</translation>
    </message>
    <message>
        <source>Error loading session</source>
        <translation>Ошибка загрузки сеанса</translation>
    </message>
    <message>
        <source>Error loading session: %1 is not a session file, or it was cut short.</source>
        <translation>Ошибка загрузки сеанса: %1 не является файлом сеанса или обрезан.</translation>
    </message>
    <message>
        <source>This operation will close all existing files and sheets.  Do you want to continue?</source>
        <translation>Эта операция закроет все открытые файлы и листы. Продолжить?</translation>
    </message>
    <message>
        <source>Close Files?</source>
        <translation>Закрыть файлы?</translation>
    </message>
    <message>
        <source>The following file could not be found, would you like to search at another location?

%1</source>
        <translation>Следующий файл не найден. Искать в другом месте?

%1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Part &amp;Overlay</source>
        <translation>&amp;Наложение детали</translation>
    </message>
    <message>
        <source>Aspect-Ratio Mode</source>
        <translation>Режим пропорций</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Accept Calibration</source>
        <translation>&amp;Принять калибровку</translation>
    </message>
    <message>
        <source>&amp;Angular</source>
        <translation>&amp;Угловая</translation>
    </message>
    <message>
        <source>&amp;Axes</source>
        <translation>&amp;Оси</translation>
    </message>
    <message>
        <source>&amp;Bottom Ruler</source>
        <translation>&amp;Нижняя линейка</translation>
    </message>
    <message>
        <source>&amp;Cartesian</source>
        <translation>&amp;Декартова</translation>
    </message>
    <message>
        <source>&amp;Circular Ruler</source>
        <translation>&amp;Круговая линейка</translation>
    </message>
    <message>
        <source>&amp;Clear Calibration</source>
        <translation>&amp;Сбросить калибровку</translation>
    </message>
    <message>
        <source>&amp;Close File</source>
        <translation>&amp;Закрыть файл</translation>
    </message>
    <message>
        <source>&amp;Create Report...</source>
        <translation>&amp;Создать отчёт...</translation>
    </message>
    <message>
        <source>&amp;DAC Curve</source>
        <translation>Кривая &amp;DAC</translation>
    </message>
    <message>
        <source>&amp;Delete Annotation</source>
        <translation>&amp;Удалить аннотацию</translation>
    </message>
    <message>
        <source>&amp;Delete Cursor</source>
        <translation>&amp;Удалить курсор</translation>
    </message>
    <message>
        <source>&amp;Delete this sheet</source>
        <translation>&amp;Удалить этот лист</translation>
    </message>
    <message>
        <source>&amp;Dimensions</source>
        <translation>&amp;Размеры</translation>
    </message>
    <message>
        <source>&amp;Dots Grid</source>
        <translation>Сетка из &amp;точек</translation>
    </message>
    <message>
        <source>&amp;Elements</source>
        <translation>&amp;Элементы</translation>
    </message>
    <message>
        <source>&amp;Export Annotation table to CSV...</source>
        <translation>&amp;Экспорт таблицы аннотаций в CSV...</translation>
    </message>
    <message>
        <source>&amp;Export Image...</source>
        <translation>&amp;Экспорт изображения...</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Экспорт в CSV...</translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation>&amp;Произвольная</translation>
    </message>
    <message>
        <source>&amp;Gate</source>
        <translation>&amp;Строб</translation>
    </message>
    <message>
        <source>&amp;Horizontal Grid</source>
        <translation>&amp;Горизонтальная сетка</translation>
    </message>
    <message>
        <source>&amp;Hyperbolic</source>
        <translation>&amp;Гиперболическая</translation>
    </message>
    <message>
        <source>&amp;Import Reference A-Scan...</source>
        <translation>&amp;Импорт опорного A-Scan...</translation>
    </message>
    <message>
        <source>&amp;Keep Aspect Ratio</source>
        <translation>&amp;Сохранять пропорции</translation>
    </message>
    <message>
        <source>&amp;Left Ruler</source>
        <translation>&amp;Левая линейка</translation>
    </message>
    <message>
        <source>&amp;Link to...</source>
        <translation>&amp;Связать с...</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Заблокировать</translation>
    </message>
    <message>
        <source>&amp;Measure</source>
        <translation>&amp;Измерение</translation>
    </message>
    <message>
        <source>&amp;New File</source>
        <translation>&amp;Новый файл</translation>
    </message>
    <message>
        <source>&amp;Open File ...</source>
        <translation>&amp;Открыть файл...</translation>
    </message>
    <message>
        <source>&amp;Overlay</source>
        <translation>&amp;Наложение</translation>
    </message>
    <message>
        <source>&amp;Palettes...</source>
        <translation>&amp;Палитры...</translation>
    </message>
    <message>
        <source>&amp;Part</source>
        <translation>&amp;Деталь</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Воспроизведение</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Настройки...</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Свойства</translation>
    </message>
    <message>
        <source>&amp;Recents Files</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Запись</translation>
    </message>
    <message>
        <source>&amp;Rename this sheet</source>
        <translation>&amp;Переименовать этот лист</translation>
    </message>
    <message>
        <source>&amp;Right Ruler</source>
        <translation>&amp;Правая линейка</translation>
    </message>
    <message>
        <source>&amp;Save Envelope To Ref. A-Scan</source>
        <translation>&amp;Сохранить огибающую как опорный A-Scan</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>&amp;Сохранить файл</translation>
    </message>
    <message>
        <source>&amp;Save Reference A-Scan...</source>
        <translation>&amp;Сохранить опорный A-Scan...</translation>
    </message>
    <message>
        <source>&amp;Scan Axis</source>
        <translation>Ось &amp;сканирования</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <source>&amp;TCG Curve</source>
        <translation>Кривая &amp;TCG</translation>
    </message>
    <message>
        <source>&amp;Top Ruler</source>
        <translation>&amp;Верхняя линейка</translation>
    </message>
    <message>
        <source>&amp;Unlink</source>
        <translation>&amp;Отвязать</translation>
    </message>
    <message>
        <source>&amp;Velocity Calibration</source>
        <translation>Калибровка &amp;скорости</translation>
    </message>
    <message>
        <source>&amp;Vertical Grid</source>
        <translation>&amp;Вертикальная сетка</translation>
    </message>
    <message>
        <source>&amp;Wedge</source>
        <translation>&amp;Призма</translation>
    </message>
    <message>
        <source>&amp;Wire Mode</source>
        <translation>&amp;Каркасный режим</translation>
    </message>
    <message>
        <source>3D &amp;Options</source>
        <translation>&amp;Параметры 3D</translation>
    </message>
    <message>
        <source>A&amp;ngular Box</source>
        <translation>&amp;Угловая рамка</translation>
    </message>
    <message>
        <source>Add &amp;Annotation</source>
        <translation>Добавить &amp;аннотацию</translation>
    </message>
    <message>
        <source>Add &amp;Cursor</source>
        <translation>Добавить &amp;курсор</translation>
    </message>
    <message>
        <source>Add &amp;Horizontal Splitter</source>
        <translation>Добавить &amp;горизонтальный разделитель</translation>
    </message>
    <message>
        <source>Add &amp;Vertical Splitter</source>
        <translation>Добавить &amp;вертикальный разделитель</translation>
    </message>
    <message>
        <source>Add Curve &amp;Point</source>
        <translation>Добавить &amp;точку кривой</translation>
    </message>
    <message>
        <source>Add a &amp;new sheet</source>
        <translation>Добавить &amp;новый лист</translation>
    </message>
    <message>
        <source>Annotations Columns...</source>
        <translation>Столбцы аннотаций...</translation>
    </message>
    <message>
        <source>Cle&amp;ar this sheet</source>
        <translation>&amp;Очистить этот лист</translation>
    </message>
    <message>
        <source>Clear &amp;history</source>
        <translation>Очистить &amp;историю</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>D&amp;GS Curve</source>
        <translation>Кривая D&amp;GS</translation>
    </message>
    <message>
        <source>Defect Zone...</source>
        <translation>Зона дефекта...</translation>
    </message>
    <message>
        <source>Delete &amp;Area</source>
        <translation>Удалить &amp;область</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Удалить...</translation>
    </message>
    <message>
        <source>Depth/Amplitude</source>
        <translation>Глубина/амплитуда</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Режим отображения</translation>
    </message>
    <message>
        <source>Dupli&amp;cate this sheet</source>
        <translation>&amp;Дублировать этот лист</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>E&amp;xit Point</source>
        <translation>&amp;Точка выхода</translation>
    </message>
    <message>
        <source>Extraction &amp;Box</source>
        <translation>&amp;Рамка извлечения</translation>
    </message>
    <message>
        <source>Frame &amp;Extractor</source>
        <translation>&amp;Извлечение кадра</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>П&amp;ауза</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>Palette position</source>
        <translation>Положение палитры</translation>
    </message>
    <message>
        <source>Recent Sessions</source>
        <translation>Недавние сеансы</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Переименовать...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Save Session...</source>
        <translation>Сохранить сеанс...</translation>
    </message>
    <message>
        <source>Save sheet...</source>
        <translation>Сохранить лист...</translation>
    </message>
    <message>
        <source>Select Target &amp;Product...</source>
        <translation>Выбрать целевое &amp;изделие...</translation>
    </message>
    <message>
        <source>Skips</source>
        <translation>Скачки</translation>
    </message>
    <message>
        <source>Toggle Background</source>
        <translation>Сменить фон</translation>
    </message>
    <message>
        <source>Toggle Units (mm/in)</source>
        <translation>Переключить единицы (мм/дюйм)</translation>
    </message>
    <message>
        <source>Triggered By</source>
        <translation>Срабатывание по</translation>
    </message>
    <message>
        <source>W&amp;indow</source>
        <translation>&amp;Окно</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>У&amp;меньшить</translation>
    </message>
</context>
<context>
    <name>EpAboutDialog</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
</context>
<context>
    <name>EpChildSheet</name>
    <message>
        <source>Unable to load layout: The file %1 no longer exists.</source>
        <translation>Не удалось загрузить компоновку: файл %1 больше не существует.</translation>
    </message>
    <message>
        <source>Unable to load layout</source>
        <translation>Не удалось загрузить компоновку</translation>
    </message>
</context>
<context>
    <name>File Handling Error</name>
    <message>
        <source>Version mismatch for %1 (loading: v%2, current: v%3)</source>
        <translation>Несовпадение версий для %1 (загружается: v%2, текущая: v%3)</translation>
    </message>
    <message>
        <source>the file is cut short at %1 of at least %2 bytes; the index of its frames, at its end, is lost, so no frame can be shown</source>
        <translation>файл обрывается на %1 из не менее чем %2 байт; индекс его кадров, в конце файла, утрачен, поэтому ни один кадр не может быть показан</translation>
    </message>
    <message>
        <source>Storage file "%1" Error: %2</source>
        <translation>Файл хранилища «%1», ошибка: %2</translation>
    </message>
    <message>
        <source>Trying to set file path (%1) on an already open file (%2)</source>
        <translation>Попытка задать путь (%1) уже открытому файлу (%2)</translation>
    </message>
    <message>
        <source>Trying to open an already open file (%2)</source>
        <translation>Попытка открыть уже открытый файл (%2)</translation>
    </message>
    <message>
        <source>Failed to open storage (no-create mode)</source>
        <translation>Не удалось открыть хранилище (режим без создания)</translation>
    </message>
    <message>
        <source>Failed to open storage (%1)</source>
        <translation>Не удалось открыть хранилище (%1)</translation>
    </message>
    <message>
        <source>file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>Invalid or corrupt file</source>
        <translation>Файл недействителен или повреждён</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>Не удалось прочитать файл: %1</translation>
    </message>
    <message>
        <source>not an Echoplan file</source>
        <translation>это не файл Echoplan</translation>
    </message>
    <message>
        <source>the header of an old-format file gives version %1; old-format files have version 1 or 2</source>
        <translation>заголовок файла старого формата указывает версию %1; файлы старого формата имеют версию 1 или 2</translation>
    </message>
    <message>
        <source>File version is from a future release of software</source>
        <translation>Версия файла относится к будущему выпуску программы</translation>
    </message>
    <message>
        <source>unsupported compression format: %1</source>
        <translation>неподдерживаемый формат сжатия: %1</translation>
    </message>
    <message>
        <source>the file is cut short at %1 bytes, inside its index, before the size of its frames: no frame can be shown</source>
        <translation>файл обрывается на %1 байтах, внутри своего индекса, до размера своих кадров: ни один кадр не может быть показан</translation>
    </message>
    <message>
        <source>Could not write file: %1</source>
        <translation>Не удалось записать файл: %1</translation>
    </message>
    <message>
        <source>the value "%1" cannot be stored</source>
        <translation>значение «%1» невозможно сохранить</translation>
    </message>
    <message>
        <source>storage is not open</source>
        <translation>хранилище не открыто</translation>
    </message>
    <message>
        <source>the file was cut short at %1 bytes while it was open: the frames past that are gone</source>
        <translation>файл был обрезан до %1 байт, пока он был открыт: кадры после этого места утрачены</translation>
    </message>
    <message>
        <source>Cannot read frame %1, storage is closed</source>
        <translation>Невозможно прочитать кадр %1: хранилище закрыто</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is closed</source>
        <translation>Невозможно записать кадр %1: хранилище закрыто</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is read-only</source>
        <translation>Невозможно записать кадр %1: хранилище только для чтения</translation>
    </message>
    <message>
        <source>Could not write frame: %1</source>
        <translation>Не удалось записать кадр: %1</translation>
    </message>
    <message>
        <source>the frame is empty</source>
        <translation>кадр пуст</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, more than a container holds</source>
        <translation>кадр занимает %1 байт, больше, чем вмещает контейнер</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, the container's frames have %2</source>
        <translation>в кадре %1 байт, а в кадрах контейнера — %2</translation>
    </message>
    <message>
        <source>the frame's stored position lies outside the frame area</source>
        <translation>сохранённое положение кадра находится вне области кадров</translation>
    </message>
    <message>
        <source>Cannot read value (key:%1), storage is closed</source>
        <translation>Невозможно прочитать значение (ключ: %1): хранилище закрыто</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is closed</source>
        <translation>Невозможно записать значение (ключ: %1): хранилище закрыто</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is read-only</source>
        <translation>Невозможно записать значение (ключ: %1): хранилище только для чтения</translation>
    </message>
    <message>
        <source>Cannot begin a journal, storage is not open for writing</source>
        <translation>Невозможно начать журнал: хранилище не открыто для записи</translation>
    </message>
    <message>
        <source>Cannot begin a journal on a container that holds frames</source>
        <translation>Невозможно начать журнал в контейнере, содержащем кадры</translation>
    </message>
    <message>
        <source>The file is too large to be read (%1 bytes)</source>
        <translation>Файл слишком велик для чтения (%1 байт)</translation>
    </message>
    <message>
        <source>The file was cut short while it was read, at %1 of %2 bytes</source>
        <translation>Файл был укорочен во время чтения: %1 из %2 байт</translation>
    </message>
    <message>
        <source>Not enough memory to read the file</source>
        <translation>Недостаточно памяти для чтения файла</translation>
    </message>
    <message>
        <source>The recording was interrupted before its first frames reached the disk</source>
        <translation>Запись была прервана до того, как её первые кадры попали на диск</translation>
    </message>
    <message>
        <source>No frame of the recording could be recovered</source>
        <translation>Не удалось восстановить ни одного кадра записи</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>на диске не осталось места</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>нет прав на запись в это место</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>слишком длинное имя</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>папка не существует</translation>
    </message>
</context>
<context>
    <name>HelpDisplayDock</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>This item has no help page.</source>
        <translation>У этого элемента нет страницы справки.</translation>
    </message>
</context>
<context>
    <name>HelpPageCatalogue</name>
    <message>
        <source>Choices: %1</source>
        <translation>Варианты: %1</translation>
    </message>
    <message>
        <source>Limits: %1 to %2</source>
        <translation>Пределы: от %1 до %2</translation>
    </message>
    <message>
        <source>Limits: at least %1</source>
        <translation>Пределы: не менее %1</translation>
    </message>
    <message>
        <source>Limits: at most %1</source>
        <translation>Пределы: не более %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>Единица: %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
</context>
<context>
    <name>HighPrf</name>
    <message>
        <source>PRF above %1 Hz may cause phantom echoes.</source>
        <translation>PRF выше %1 Гц может вызывать фантомные эхосигналы.</translation>
    </message>
</context>
<context>
    <name>HighScanPower</name>
    <message>
        <source>Power consumption above usual, expect shorter battery autonomy. Tip: Try lowering scan PRFs, max frame rate, or shortening inspection distances (start + range paths).</source>
        <translation>Энергопотребление выше обычного, время работы от батареи сократится. Совет: попробуйте снизить PRF сканирований, максимальную частоту кадров или сократить дистанции контроля (начальный путь + диапазон).</translation>
    </message>
</context>
<context>
    <name>HighVoltage</name>
    <message>
        <source>Constantly using voltage &gt; 200V may cause premature probe wear, especially for high freq. probes.</source>
        <translation>Постоянная работа при напряжении &gt; 200 В может вызвать преждевременный износ ПЭП, особенно высокочастотных.</translation>
    </message>
</context>
<context>
    <name>Inspection</name>
    <message>
        <source>%1: the acquisition time of this scan is undefined</source>
        <translation>%1: время сбора данных этого сканирования не определено</translation>
    </message>
    <message>
        <source>The scan axis step is not a finite length</source>
        <translation>Шаг по оси сканирования не является конечной длиной</translation>
    </message>
</context>
<context>
    <name>Inspection::RecordingDeviceReady</name>
    <message>
        <source>The recording folder %1 is read-only.</source>
        <translation>Папка записи %1 доступна только для чтения.</translation>
    </message>
    <message>
        <source>The recording device doesn't have enough free space to continue.</source>
        <translation>На устройстве записи недостаточно свободного места для продолжения.</translation>
    </message>
</context>
<context>
    <name>Inspection::ScanQty</name>
    <message>
        <source>Choose the number of simultaneous scans desired. The maximum number of scans is %1.</source>
        <translation>Выберите нужное число одновременных сканирований. Максимальное число сканирований: %1.</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltageMono</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for mono element scans.</source>
        <translation>Регулирует напряжение прямоугольного импульса возбуждения для одноэлементных сканирований.</translation>
    </message>
    <message>
        <source>Voltage Mono</source>
        <translation>Напряжение одноэл.</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltagePA</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for phased-array scans.</source>
        <translation>Регулирует напряжение прямоугольного импульса возбуждения для сканирований с ФР.</translation>
    </message>
    <message>
        <source>Voltage Phased Ar.</source>
        <translation>Напряжение ФР</translation>
    </message>
    <message>
        <source>Voltage Phased Array</source>
        <translation>Напряжение фазированной решётки</translation>
    </message>
</context>
<context>
    <name>InspectionBox</name>
    <message>
        <source>Units:mm</source>
        <translation>Единицы: мм</translation>
    </message>
    <message>
        <source>Units:in</source>
        <translation>Единицы: дюймы</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D-вид</translation>
    </message>
    <message>
        <source>Part Datum</source>
        <translation>База детали</translation>
    </message>
    <message>
        <source>Wedge Ref</source>
        <translation>Опорн. призмы</translation>
    </message>
    <message>
        <source>Grp Ref</source>
        <translation>Опорн. группы</translation>
    </message>
    <message>
        <source>WEDGE View</source>
        <translation>Вид ПРИЗМЫ</translation>
    </message>
    <message>
        <source>PROBE View</source>
        <translation>Вид ПЭП</translation>
    </message>
    <message>
        <source>PART View</source>
        <translation>Вид ДЕТАЛИ</translation>
    </message>
    <message>
        <source>PLAN View</source>
        <translation>Вид В ПЛАНЕ</translation>
    </message>
    <message>
        <source>R: Radius</source>
        <translation>R: радиус</translation>
    </message>
</context>
<context>
    <name>InterfaceTriggering</name>
    <message>
        <source>Recommend against using Interface Triggering with Beam Steering, low Focal Distance or Angular wedges.</source>
        <translation>Не рекомендуется использовать запуск по границе раздела с отклонением луча, малым фокусным расстоянием или угловыми призмами.</translation>
    </message>
    <message>
        <source>Beam steering is not recommended while using Interface triggering.</source>
        <translation>При запуске по границе раздела отклонение луча не рекомендуется.</translation>
    </message>
    <message>
        <source>Focus may not be precise while using Interface triggering, we recommend a high focus distance.</source>
        <translation>При запуске по границе раздела фокусировка может быть неточной; рекомендуется большое фокусное расстояние.</translation>
    </message>
    <message>
        <source>Using an angular wedge is not recommended when Interface triggering is enabled.</source>
        <translation>При включённом запуске по границе раздела использовать угловую призму не рекомендуется.</translation>
    </message>
</context>
<context>
    <name>LScan::Angle</name>
    <message>
        <source>L-Scan angle</source>
        <translation>Угол L-Scan</translation>
    </message>
    <message>
        <source> (When only 1 element is used, no beam stearing is possible.)</source>
        <translation> (Если используется только 1 элемент, отклонение луча невозможно.)</translation>
    </message>
</context>
<context>
    <name>LayoutContainerView3D</name>
    <message>
        <source> View 3D </source>
        <translation> 3D-вид </translation>
    </message>
</context>
<context>
    <name>LayoutContainerViewData2D</name>
    <message>
        <source> View Data 2D </source>
        <translation> Вид 2D-данных </translation>
    </message>
    <message>
        <source>Unable to add the curve</source>
        <translation>Не удалось добавить кривую</translation>
    </message>
    <message>
        <source>Unable to add a curve point</source>
        <translation>Не удалось добавить точку кривой</translation>
    </message>
    <message>
        <source>Add Curve Point</source>
        <translation>Добавить точку кривой</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>Достигнуто максимальное число курсоров.</translation>
    </message>
    <message>
        <source>Unable to add cursor</source>
        <translation>Не удалось добавить курсор</translation>
    </message>
    <message>
        <source>The velocity is now %1 m/s.</source>
        <translation>Скорость теперь равна %1 м/с.</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>Калибровка скорости</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>Калибровка задержки в призме</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>Калибровка чувствит.</translation>
    </message>
    <message>
        <source>Calibrate the velocity on an A-scan of this scan: place its two gates on the echoes of the two reference reflectors given on the Scan page (Velocity Calibration), then click its Vel indicator or choose Velocity Calibration in its Add Cursor menu.</source>
        <translation>Откалибруйте скорость по A-Scan этого сканирования: установите два его строба на эхосигналы двух опорных отражателей, заданных на странице «Сканирование» (Калибровка скорости), затем щёлкните его индикатор Vel или выберите «Калибровка скорости» в его меню «Добавить курсор».</translation>
    </message>
    <message>
        <source>Sizing curves are built on an A-scan of this scan: add the curve there (Add Cursor).</source>
        <translation>Кривые оценки размеров строятся на A-Scan этого сканирования: добавьте кривую там (Добавить курсор).</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>Кривые оценки размеров</translation>
    </message>
    <message>
        <source>The wedge delay calibration is measured in the Wedge Delay Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Wedge Delay Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>Калибровка задержки в призме измеряется в виде «Кривая задержки в призме» компоновки «Калибровка»: задайте её опорную точку и зону на странице «Сканирование» (Калибровка задержки в призме), переместите ПЭП над опорным отражателем, затем выберите «Принять калибровку» в меню «Добавить курсор» этого вида.</translation>
    </message>
    <message>
        <source>The sensitivity calibration is measured in the Sensitivity Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Sensitivity Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>Калибровка чувствительности измеряется в виде «Кривая чувствительности» компоновки «Калибровка»: задайте её опорную точку и зону на странице «Сканирование» (Калибровка чувствительности), переместите ПЭП над опорным отражателем, затем выберите «Принять калибровку» в меню «Добавить курсор» этого вида.</translation>
    </message>
    <message>
        <source>1 view is extracted from this view. The extracted view will be closed at the same time. Do you want to continue?</source>
        <translation>Из этого вида извлечён 1 вид. Извлечённый вид будет закрыт одновременно с ним. Продолжить?</translation>
    </message>
    <message numerus="yes">
        <source>%n views are extracted from this view. The extracted views will be closed at the same time. Do you want to continue?</source>
        <comment>To translator: write every plural form your language has.</comment>
        <translation><numerusform>Из этого вида извлечён %n вид. Извлечённые виды будут закрыты одновременно с ним. Продолжить?</numerusform><numerusform>Из этого вида извлечено %n вида. Извлечённые виды будут закрыты одновременно с ним. Продолжить?</numerusform><numerusform>Из этого вида извлечено %n видов. Извлечённые виды будут закрыты одновременно с ним. Продолжить?</numerusform></translation>
    </message>
    <message>
        <source>Closing view</source>
        <translation>Закрытие вида</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors. Extract the view from an existing cursor or delete an unused cursor.</source>
        <translation>Достигнуто максимальное число курсоров. Извлеките вид из существующего курсора или удалите неиспользуемый курсор.</translation>
    </message>
    <message>
        <source>Can't create cursor for extraction, too many cursors!</source>
        <translation>Невозможно создать курсор для извлечения: слишком много курсоров!</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Экспорт изображения</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Не удалось записать %1</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>Сохранить в файл CSV</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Огибающая</translation>
    </message>
    <message>
        <source>Envelope Minimum</source>
        <translation>Минимум огибающей</translation>
    </message>
    <message>
        <source>The envelope holds no data yet.</source>
        <translation>Огибающая пока не содержит данных.</translation>
    </message>
    <message>
        <source>Extract From -- new cursor</source>
        <translation>Извлечь из -- новый курсор</translation>
    </message>
    <message>
        <source>Extract From -- current cursor</source>
        <translation>Извлечь из -- текущий курсор</translation>
    </message>
    <message>
        <source>A-Scan</source>
        <translation>A-Scan</translation>
    </message>
    <message>
        <source>B-Scan</source>
        <translation>B-Scan</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Вид сверху</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>Объединённый вид сверху</translation>
    </message>
    <message>
        <source>End View</source>
        <translation>Вид с торца</translation>
    </message>
    <message>
        <source>C-Scan</source>
        <translation>C-Scan</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>B-Scan толщины</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>Объединённый C-Scan</translation>
    </message>
    <message>
        <source>&amp;Quick Properties</source>
        <translation>&amp;Быстрые свойства</translation>
    </message>
</context>
<context>
    <name>LayoutFrame</name>
    <message>
        <source>No view</source>
        <translation>Нет вида</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Новый файл</translation>
    </message>
</context>
<context>
    <name>LayoutItemDefault</name>
    <message>
        <source>Drag-and-drop view here ...</source>
        <translation>Перетащите вид сюда...</translation>
    </message>
</context>
<context>
    <name>LayoutItemMeasurement</name>
    <message>
        <source>Add Measurement</source>
        <translation>Добавить измерение</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
</context>
<context>
    <name>LayoutItemSummary</name>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Контроль</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>Сварной шов</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Энкодер</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>ПЭП</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканирование</translation>
    </message>
    <message>
        <source>Probe / Wedge %1</source>
        <translation>ПЭП / призма %1</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>Сканирование %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>ПЭП %1</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Новый файл</translation>
    </message>
    <message>
        <source>%1 per frame</source>
        <translation>%1 на кадр</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Деталь</translation>
    </message>
    <message>
        <source>Velocity ( %1: %2, %3: %4 )</source>
        <translation>Скорость ( %1: %2, %3: %4 )</translation>
    </message>
    <message>
        <source>LW</source>
        <translation>L-волна</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>T-волна</translation>
    </message>
    <message>
        <source>%1D Encoded</source>
        <translation>Кодирование %1D</translation>
    </message>
    <message>
        <source>%1D Encoded ( Expected File Size : %2 )</source>
        <translation>Кодирование %1D ( ожидаемый размер файла: %2 )</translation>
    </message>
    <message>
        <source>Probe / Wedge</source>
        <translation>ПЭП / призма</translation>
    </message>
    <message>
        <source>Probe %1 ( 1D, %2 Elements, %3 )</source>
        <translation>ПЭП %1 ( 1D, элементов: %2, %3 )</translation>
    </message>
    <message>
        <source>Probe %1 ( 2D, %2x%3 Elements, %4 )</source>
        <translation>ПЭП %1 ( 2D, элементов: %2x%3, %4 )</translation>
    </message>
    <message>
        <source>Probe %1 ( %2, %3 )</source>
        <translation>ПЭП %1 ( %2, %3 )</translation>
    </message>
    <message>
        <source>Model ( %1 )</source>
        <translation>Модель ( %1 )</translation>
    </message>
    <message>
        <source>Error : %1</source>
        <translation>Ошибка : %1</translation>
    </message>
    <message>
        <source>Wedge %1 ( Flat, %2 )</source>
        <translation>Призма %1 ( плоская, %2 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4, %5 %6 )</source>
        <translation>Призма %1 ( угловая, %2, %3 %4, %5 %6 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4 )</source>
        <translation>Призма %1 ( угловая, %2, %3 %4 )</translation>
    </message>
    <message>
        <source>No Wedge</source>
        <translation>Без призмы</translation>
    </message>
    <message>
        <source>Path ( Start %1, Range %2, %3 )</source>
        <translation>Путь ( начало %1, диапазон %2, %3 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %3, %2 %4 )</source>
        <translation>Сканирование %1 ( %3, %2 %4 )</translation>
    </message>
    <message>
        <source>Angle ( Start %1, Stop %2, Resolution %3 )</source>
        <translation>Угол ( начало %1, конец %2, разрешение %3 )</translation>
    </message>
    <message>
        <source>Elements Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>Используемые элементы ( изл. %1-%2, прм. %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2, %3 )</source>
        <translation>Сканирование %1 ( %2, %3 )</translation>
    </message>
    <message>
        <source>Angle ( Angle %1, %2 )</source>
        <translation>Угол ( угол %1, %2 )</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>Двойное разрешение</translation>
    </message>
    <message>
        <source>Standard Resolution</source>
        <translation>Стандартное разрешение</translation>
    </message>
    <message>
        <source>Element Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>Используемые элементы ( изл. %1-%2, прм. %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2 )</source>
        <translation>Сканирование %1 ( %2 )</translation>
    </message>
</context>
<context>
    <name>Leaf</name>
    <message>
        <source>available choices don't include "%1"</source>
        <translation>доступные варианты не включают «%1»</translation>
    </message>
    <message>
        <source>"%1" is not a valid selection</source>
        <translation>«%1» — недопустимый выбор</translation>
    </message>
    <message>
        <source>item "%1" not found on %2</source>
        <translation>элемент «%1» не найден в %2</translation>
    </message>
    <message>
        <source>%1: "%2" is an invalid value</source>
        <translation>%1: «%2» — недопустимое значение</translation>
    </message>
    <message>
        <source>%1: "%2" is out of range (min:"%3", max:"%4")</source>
        <translation>%1: «%2» вне диапазона (мин.: «%3», макс.: «%4»)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MainTabWidget</name>
    <message>
        <source>Sheet %1</source>
        <translation>Лист %1</translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation>Переименовать лист</translation>
    </message>
    <message>
        <source>Enter the new name:</source>
        <translation>Введите новое имя:</translation>
    </message>
    <message>
        <source>Do you really want to clear sheet "%1" ?</source>
        <translation>Действительно очистить лист «%1»?</translation>
    </message>
    <message>
        <source>Do you really want to delete sheet "%1" ?</source>
        <translation>Действительно удалить лист «%1»?</translation>
    </message>
    <message>
        <source>Error copying sheet: %1</source>
        <translation>Ошибка копирования листа: %1</translation>
    </message>
    <message>
        <source>Error copying sheet</source>
        <translation>Ошибка копирования листа</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Операция не разрешена</translation>
    </message>
    <message>
        <source>Cannot save empty layout.</source>
        <translation>Невозможно сохранить пустую компоновку.</translation>
    </message>
    <message>
        <source>This layout could not be saved because it contains views extracted from multiple files.  To save your current session, use "File-&gt;Save Session" instead.</source>
        <translation>Эту компоновку нельзя сохранить: она содержит виды, извлечённые из нескольких файлов. Чтобы сохранить текущий сеанс, используйте «Файл-&gt;Сохранить сеанс».</translation>
    </message>
    <message>
        <source>Cannot save config layout.</source>
        <translation>Невозможно сохранить компоновку конфигурации.</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>Операция не поддерживается</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Сохранить компоновку</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>Ошибка при сохранении компоновки:
</translation>
    </message>
    <message>
        <source>Could not create directory %1.</source>
        <translation>Не удалось создать каталог %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>Menu_Category</name>
    <message>
        <source>Report Info</source>
        <translation>Сведения для отчёта</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Настройки отчёта</translation>
    </message>
    <message>
        <source>Hardware Settings</source>
        <translation>Настройки оборудования</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>GPIO/Trundler</source>
        <translation>GPIO/Тележка</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Аннотации</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>Ось сканирования</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>Ось индексации</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Identifiers</source>
        <translation>Идентификаторы</translation>
    </message>
    <message>
        <source>Weld Geometry</source>
        <translation>Геометрия шва</translation>
    </message>
    <message>
        <source>Calibration Block</source>
        <translation>Калибровочный блок</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Adv. Settings</source>
        <translation>Доп. настройки</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>Acquisition Area</source>
        <translation>Зона сбора данных</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>изл.</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>прм.</translation>
    </message>
    <message>
        <source>Probe Connect</source>
        <translation>Подключение ПЭП</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Элементы</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>Straightening</source>
        <translation>Выпрямление</translation>
    </message>
    <message>
        <source>LW Removal</source>
        <translation>Удаление боковой волны</translation>
    </message>
    <message>
        <source>DGS Options</source>
        <translation>Параметры DGS</translation>
    </message>
    <message>
        <source>DAC Options</source>
        <translation>Параметры DAC</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>Кривые оценки размеров</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>Калибровка скорости</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>Калибровка задержки в призме</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>Калибровка чувствит.</translation>
    </message>
    <message>
        <source>Encoding Area</source>
        <translation>Зона кодирования</translation>
    </message>
    <message>
        <source>Probe/Wedge %1</source>
        <translation>ПЭП/призма %1</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Сигнализация</translation>
    </message>
    <message>
        <source>Data Extraction</source>
        <translation>Извлечение данных</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>Наложения</translation>
    </message>
    <message>
        <source>Rulers &amp; Grids</source>
        <translation>Линейки и сетки</translation>
    </message>
    <message>
        <source>Palette Properties</source>
        <translation>Свойства палитры</translation>
    </message>
    <message>
        <source>Scroll &amp; Zoom</source>
        <translation>Прокрутка и масштаб</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>Параметры графика</translation>
    </message>
    <message>
        <source>Beams</source>
        <translation>Лучи</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>Опорный A-Scan</translation>
    </message>
</context>
<context>
    <name>ModelSortFilter</name>
    <message>
        <source>Category: %1</source>
        <translation>Категория: %1</translation>
    </message>
</context>
<context>
    <name>NonDefaultAcqFreq</name>
    <message>
        <source>%1 is the recommended acquisition frequency for this probe.</source>
        <translation>%1 — рекомендуемая частота сбора данных для этого ПЭП.</translation>
    </message>
</context>
<context>
    <name>PaletteColor</name>
    <message>
        <source>Enter the position</source>
        <translation>Введите положение</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Положение:</translation>
    </message>
</context>
<context>
    <name>PaletteRuler</name>
    <message>
        <source>&amp;Shrink</source>
        <translation>&amp;Сжать</translation>
    </message>
    <message>
        <source>&amp;Expand</source>
        <translation>&amp;Растянуть</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>С&amp;бросить</translation>
    </message>
    <message>
        <source>&amp;Palette Editor</source>
        <translation>&amp;Редактор палитр</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Свойства</translation>
    </message>
</context>
<context>
    <name>PalettesDialogPrivate</name>
    <message>
        <source>&amp;New Palette</source>
        <translation>&amp;Новая палитра</translation>
    </message>
    <message>
        <source>&amp;Import Palette</source>
        <translation>&amp;Импорт палитры</translation>
    </message>
    <message>
        <source>&amp;Export Palette</source>
        <translation>&amp;Экспорт палитры</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>New Palette</source>
        <translation>Новая палитра</translation>
    </message>
    <message>
        <source>Can't save palette, error: %1</source>
        <translation>Не удалось сохранить палитру, ошибка: %1</translation>
    </message>
    <message>
        <source>Palette '%1' saved as '%2'.</source>
        <translation>Палитра «%1» сохранена как «%2».</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копия</translation>
    </message>
    <message>
        <source>Palette renamed to '%1'.</source>
        <translation>Палитра переименована в «%1».</translation>
    </message>
    <message>
        <source>Save As New Palette</source>
        <translation>Сохранить как новую палитру</translation>
    </message>
    <message>
        <source>Palette name:</source>
        <translation>Имя палитры:</translation>
    </message>
    <message>
        <source>Palette Editor</source>
        <translation>Редактор палитр</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Palette Name:</source>
        <translation>Имя палитры:</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Переименовать...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Шкала:</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>No IFT</source>
        <translation>Без IFT</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Фильтрованный</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The palette has been modified.</source>
        <translation>Палитра изменена.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Отменить изменения</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Open Palette File</source>
        <translation>Открыть файл палитры</translation>
    </message>
    <message>
        <source>Xml Files (*.xml)</source>
        <translation>Файлы XML (*.xml)</translation>
    </message>
    <message>
        <source>Empty palette: Palette must have at least 2 color elements.</source>
        <translation>Пустая палитра: в палитре должно быть не менее 2 цветов.</translation>
    </message>
    <message>
        <source>Palette file '%1' loaded.</source>
        <translation>Файл палитры «%1» загружен.</translation>
    </message>
    <message>
        <source>Palette file '%1' could not be imported.</source>
        <translation>Не удалось импортировать файл палитры «%1».</translation>
    </message>
    <message>
        <source>Rename Palette</source>
        <translation>Переименовать палитру</translation>
    </message>
    <message>
        <source>Save Palette As</source>
        <translation>Сохранить палитру как</translation>
    </message>
    <message>
        <source>Xml files (*.xml)</source>
        <translation>Файлы XML (*.xml)</translation>
    </message>
</context>
<context>
    <name>ParamDoc</name>
    <message>
        <source>Load XML file.</source>
        <translation>Загрузить файл XML.</translation>
    </message>
    <message>
        <source>No Parameter file specified.</source>
        <translation>Файл параметров не указан.</translation>
    </message>
    <message>
        <source>Parameter file %1 doesn't exist.</source>
        <translation>Файл параметров %1 не существует.</translation>
    </message>
    <message>
        <source>Entry %1 not a file.</source>
        <translation>Элемент %1 не является файлом.</translation>
    </message>
    <message>
        <source>Parameter file %1 is not readable.</source>
        <translation>Файл параметров %1 недоступен для чтения.</translation>
    </message>
    <message>
        <source>Parameter file %1 could not be opened.</source>
        <translation>Не удалось открыть файл параметров %1.</translation>
    </message>
    <message>
        <source>Parameter file %1 XML parsing error: %2 at %3:%4.</source>
        <translation>Файл параметров %1: ошибка разбора XML: %2 в %3:%4.</translation>
    </message>
    <message>
        <source>Cannot save the parameter document: "%1" is not a valid XML element name (%2).</source>
        <translation>Невозможно сохранить документ параметров: «%1» — недопустимое имя элемента XML (%2).</translation>
    </message>
    <message>
        <source>Save %1 to XML file.</source>
        <translation>Сохранить %1 в файл XML.</translation>
    </message>
</context>
<context>
    <name>ParamItemDelegate</name>
    <message>
        <source>%1: %2 is out of range (min: %3, max: %4), limited to %5</source>
        <translation>%1: %2 вне диапазона (мин.: %3, макс.: %4), ограничено значением %5</translation>
    </message>
</context>
<context>
    <name>ParamListView</name>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to replace it?</source>
        <translation>Файл %1 уже существует.
Заменить?</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepth</name>
    <message>
        <source>Beam Inter</source>
        <translation>Пересеч. лучей</translation>
    </message>
    <message>
        <source>Beam Intersection</source>
        <translation>Пересечение лучей</translation>
    </message>
    <message>
        <source>Beam intersection depth.</source>
        <translation>Глубина пересечения лучей.</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepthPct</name>
    <message>
        <source>Beam Inter Pct</source>
        <translation>Пересеч. лучей, %</translation>
    </message>
    <message>
        <source>Beam Intersection Percentage</source>
        <translation>Пересечение лучей в процентах</translation>
    </message>
    <message>
        <source>Beam intersection depth percentage.</source>
        <translation>Глубина пересечения лучей в процентах.</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>You need to restart the application to see these changes.</source>
        <translation>Чтобы увидеть эти изменения, перезапустите приложение.</translation>
    </message>
</context>
<context>
    <name>ProbeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>Загрузить файл</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Сохранить файл</translation>
    </message>
</context>
<context>
    <name>ProbesPinOverlap</name>
    <message>
        <source>Some PA probes are mapped to the same pins, adjust Probe First Element Pin #.</source>
        <translation>Некоторые ПЭП с ФР назначены на одни и те же контакты; измените номер контакта первого элемента ПЭП.</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>This product does not support Mono Element setups.</source>
        <translation>Это изделие не поддерживает одноэлементные настройки.</translation>
    </message>
    <message>
        <source>This product does not support Phased Array setups.</source>
        <translation>Это изделие не поддерживает настройки с фазированной решёткой.</translation>
    </message>
    <message>
        <source>Quantity of PA probes is over the limit of %1.</source>
        <translation>Число ПЭП с ФР превышает предел %1.</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element (incl. TOFD) probes is over the limit of %1.</source>
        <translation>Число одноэлементных ПЭП (включая TOFD) превышает предел %1.</translation>
    </message>
    <message>
        <source>Quantity of probes is over the limit of %1.</source>
        <translation>Число ПЭП превышает предел %1.</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>View Properties</source>
        <translation>Свойства вида</translation>
    </message>
    <message>
        <source>Cursor Properties</source>
        <translation>Свойства курсора</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Parse error at line %1, 
 column %2:
%3</source>
        <translation>Ошибка разбора в строке %1, 
 столбец %2:
%3</translation>
    </message>
    <message>
        <source>Error writing to file %1:
%2</source>
        <translation>Ошибка записи в файл %1:
%2</translation>
    </message>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>вложенность элементов глубже %1 уровней</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2</source>
        <translation>Не удаётся открыть файл %1:
%2</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 File</source>
        <translation>Файл %1</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Да для &amp;всех</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Н&amp;ет для всех</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>RecordingDevice</name>
    <message>
        <source>Recording device is running low on disk space (%1 Mbytes available). Consider using another device.</source>
        <translation>На устройстве записи заканчивается место на диске (доступно %1 МБ). Рассмотрите использование другого устройства.</translation>
    </message>
</context>
<context>
    <name>RecordingRecovery</name>
    <message>
        <source>Unrecovered recordings</source>
        <translation>Невосстановленные записи</translation>
    </message>
    <message>
        <source>A recording was interrupted before it was saved:
%1

Recover it? It opens as a new data file with every frame up to its last checkpoint. If not, it is kept in "%2".</source>
        <translation>Запись была прервана до сохранения:
%1

Восстановить её? Она откроется как новый файл данных со всеми кадрами до последней контрольной точки. Если нет, она сохранится в «%2».</translation>
    </message>
    <message>
        <source>Recover recording</source>
        <translation>Восстановить запись</translation>
    </message>
    <message>
        <source>Recovering %1...</source>
        <translation>Восстановление %1...</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered and stays where it is: %2</source>
        <translation>Не удалось восстановить запись %1, она остаётся на месте: %2</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered. It is kept as %2.</source>
        <translation>Не удалось восстановить запись %1. Она сохранена как %2.</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Create Report</source>
        <translation>Создать отчёт</translation>
    </message>
    <message>
        <source>Report logo:</source>
        <translation>Логотип отчёта:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Image files (*.png *.bmp *.jpg)</source>
        <translation>Файлы изображений (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Could not import file %1: %2</source>
        <translation>Не удалось импортировать файл %1: %2</translation>
    </message>
</context>
<context>
    <name>ReportMsg</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>BPL</source>
        <translation>BPL</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Амплитуда</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Луч</translation>
    </message>
    <message>
        <source>Scan Frame</source>
        <translation>Кадр сканирования</translation>
    </message>
    <message>
        <source>Index Frame</source>
        <translation>Кадр индексации</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>Ось сканирования</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>Ось индексации</translation>
    </message>
    <message>
        <source>Cross (SD/Depth)</source>
        <translation>Крест (SD/глубина)</translation>
    </message>
    <message>
        <source>Cross (SD/ScanDist)</source>
        <translation>Крест (SD/расст. сканир.)</translation>
    </message>
    <message>
        <source>Cross (Depth/ScanDist)</source>
        <translation>Крест (глубина/расст. сканир.)</translation>
    </message>
    <message>
        <source>ERS</source>
        <translation>ERS</translation>
    </message>
    <message>
        <source>Ref Ampl</source>
        <translation>Опорн. ампл.</translation>
    </message>
    <message>
        <source>Ref dB</source>
        <translation>Опорн. дБ</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Дельта</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Пик</translation>
    </message>
    <message>
        <source>[Top, Left]</source>
        <translation>[Верх, лево]</translation>
    </message>
    <message>
        <source>[Bot, Right]</source>
        <translation>[Низ, право]</translation>
    </message>
    <message>
        <source>(Peak)</source>
        <translation>(Пик)</translation>
    </message>
    <message>
        <source>(Flank)</source>
        <translation>(Фронт)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>L: %1</source>
        <translation>L: %1</translation>
    </message>
    <message>
        <source>Delta (%1-%2)</source>
        <translation>Дельта (%1-%2)</translation>
    </message>
    <message>
        <source>File Vers.</source>
        <translation>Верс. файла</translation>
    </message>
    <message>
        <source>Data File Vers.</source>
        <translation>Верс. файла данных</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>Дата контроля</translation>
    </message>
    <message>
        <source>Legend :</source>
        <translation>Условные обозначения :</translation>
    </message>
    <message>
        <source>Abbrev.</source>
        <translation>Сокр.</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>DLT</source>
        <translation>DLT</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>Длина пути</translation>
    </message>
    <message>
        <source>Surface Dist.</source>
        <translation>Расст. по поверхн.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Scan </source>
        <translation>Сканирование </translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> Курсор</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Peak </source>
        <translation>Пик </translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Крест</translation>
    </message>
    <message>
        <source>DLT(%1 %3, %2 %4)</source>
        <translation>DLT(%1 %3, %2 %4)</translation>
    </message>
    <message>
        <source>Software: %1</source>
        <translation>Программа: %1</translation>
    </message>
    <message>
        <source>, Unit serial #: %1</source>
        <translation>, серийный № прибора: %1</translation>
    </message>
    <message>
        <source>Inspection Report</source>
        <translation>Протокол контроля</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Страница %1</translation>
    </message>
    <message>
        <source>(End)</source>
        <translation>(Конец)</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>Сканирование %1</translation>
    </message>
    <message>
        <source>Signal Processing*</source>
        <translation>Обработка сигнала*</translation>
    </message>
    <message>
        <source>Gain, Ref</source>
        <translation>Усиление, опорн.</translation>
    </message>
    <message>
        <source>Start/Stop Path</source>
        <translation>Начальный/конечный путь</translation>
    </message>
    <message>
        <source>Focal [Type, Dist]</source>
        <translation>Фокус. [тип, расст.]</translation>
    </message>
    <message>
        <source>Start/Stop Angle</source>
        <translation>Начальный/конечный угол</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>Фокусное расстояние</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Контроль</translation>
    </message>
    <message>
        <source>Info %1</source>
        <translation>Сведения %1</translation>
    </message>
    <message>
        <source>Encoder Info</source>
        <translation>Сведения об энкодере</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Деталь</translation>
    </message>
    <message>
        <source>Warning Messages</source>
        <translation>Предупреждения</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>ПЭП %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Encoder parameters</source>
        <translation>Параметры энкодера</translation>
    </message>
    <message>
        <source>DGS Parameters</source>
        <translation>Параметры DGS</translation>
    </message>
    <message>
        <source>Weld %1</source>
        <translation>Сварной шов %1</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Геометрия</translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleRange</name>
    <message>
        <source>Zone Angle Range</source>
        <translation>Диапазон углов зоны</translation>
    </message>
    <message>
        <source>Calibration zone angle range.</source>
        <translation>Диапазон углов зоны калибровки.</translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleStart</name>
    <message>
        <source>Zone Angle Start</source>
        <translation>Начальный угол зоны</translation>
    </message>
    <message>
        <source>Calibration zone starting angle.</source>
        <translation>Начальный угол зоны калибровки.</translation>
    </message>
</context>
<context>
    <name>Sampling</name>
    <message>
        <source>Suggesting sampling resolution between %1 and %2.</source>
        <translation>Рекомендуемое разрешение дискретизации: от %1 до %2.</translation>
    </message>
    <message>
        <source>%1 samples/%3 may create large data files (sugg. under %2).</source>
        <translation>%1 отсчётов/%3 может привести к большим файлам данных (рекоменд. менее %2).</translation>
    </message>
    <message>
        <source>%1 samples/%3 is a low sampling resolution (sugg. above %2).</source>
        <translation>%1 отсчётов/%3 — низкое разрешение дискретизации (рекоменд. более %2).</translation>
    </message>
</context>
<context>
    <name>SaveFilesDialog</name>
    <message>
        <source>Save Changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>The following files have unsaved changes.  Select files to save:</source>
        <translation>В следующих файлах есть несохранённые изменения. Выберите файлы для сохранения:</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>&lt;New File&gt;</source>
        <translation>&lt;Новый файл&gt;</translation>
    </message>
    <message>
        <source>recovered, not yet saved</source>
        <translation>восстановлен, ещё не сохранён</translation>
    </message>
    <message>
        <source>The following files are not saved yet or have unsaved changes.  Select files to save:</source>
        <translation>Следующие файлы ещё не сохранены или содержат несохранённые изменения. Выберите файлы для сохранения:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Save Selected</source>
        <translation>Сохранить выбранные</translation>
    </message>
</context>
<context>
    <name>SaveLayoutDialog</name>
    <message>
        <source>Layout Properties</source>
        <translation>Свойства компоновки</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>SaveSessionDialog</name>
    <message>
        <source>Save Session...</source>
        <translation>Сохранить сеанс...</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>Не сохранять</translation>
    </message>
</context>
<context>
    <name>Scan::WaveMode</name>
    <message>
        <source>Using selected wave mode, given the current wedge (%1) and the part velocities, the refracted beam doesn't penetrate material.</source>
        <translation>При выбранном типе волны, текущей призме (%1) и скоростях в детали преломлённый луч не проникает в материал.</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamRange</name>
    <message>
        <source>Zone Beam Range</source>
        <translation>Диапазон лучей зоны</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamStart</name>
    <message>
        <source>Zone Beam Start</source>
        <translation>Начальный луч зоны</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserRange</name>
    <message>
        <source>Box Range Depth</source>
        <translation>Диапазон глубины рамки</translation>
    </message>
    <message>
        <source>Box Range Path</source>
        <translation>Диапазон пути рамки</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserStart</name>
    <message>
        <source>Box Start Depth</source>
        <translation>Начальная глубина рамки</translation>
    </message>
    <message>
        <source>Box Start Path</source>
        <translation>Начальный путь рамки</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayCorrection</name>
    <message>
        <source>%1 of %2: FL %3 doesn't intersect</source>
        <translation>%1 из %2: ФЗ %3 не пересекает</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayReference</name>
    <message>
        <source>Reference Path</source>
        <translation>Опорный путь</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayTolerance</name>
    <message>
        <source>Tolerance Path</source>
        <translation>Допуск пути</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Unable to load layout</source>
        <translation>Не удалось загрузить компоновку</translation>
    </message>
    <message>
        <source>The layout has no sheet %1.</source>
        <translation>В компоновке нет листа %1.</translation>
    </message>
    <message>
        <source>Unable to load layout: Would create too many views.</source>
        <translation>Не удалось загрузить компоновку: будет создано слишком много видов.</translation>
    </message>
    <message>
        <source>Unable to load layout: It was made for other scans than those of this file.</source>
        <translation>Не удалось загрузить компоновку: она создана для других сканирований, чем в этом файле.</translation>
    </message>
    <message>
        <source>Configuration details</source>
        <translation>Сведения о конфигурации</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Data Options</source>
        <translation>Параметры данных</translation>
    </message>
    <message>
        <source>Can generate large files</source>
        <translation>Может создавать большие файлы</translation>
    </message>
    <message>
        <source>Data Format:</source>
        <translation>Формат данных:</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Амплитуда</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>Необработанные данные</translation>
    </message>
    <message>
        <source>Scan(s):</source>
        <translation>Сканирования:</translation>
    </message>
    <message>
        <source>All scan(s)</source>
        <translation>Все сканирования</translation>
    </message>
    <message>
        <source>Frame from:</source>
        <translation>Кадры с:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>по:</translation>
    </message>
    <message>
        <source>FL from:</source>
        <translation>ФЗ с:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export CSV to...</source>
        <translation>Экспорт CSV в...</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Не удалось записать %1</translation>
    </message>
    <message>
        <source>Error creating report file.</source>
        <translation>Ошибка создания файла отчёта.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Save report as...</source>
        <translation>Сохранить отчёт как...</translation>
    </message>
    <message>
        <source>Report files (*.pdf)</source>
        <translation>Файлы отчётов (*.pdf)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить?</translation>
    </message>
    <message>
        <source>In Progress... Please wait...</source>
        <translation>Выполняется... Подождите...</translation>
    </message>
</context>
<context>
    <name>SheetTabsPlaceholder</name>
    <message>
        <source>Sheet %1</source>
        <translation>Лист %1</translation>
    </message>
</context>
<context>
    <name>SizingCurveCommands</name>
    <message>
        <source>No sizing curve of this kind.</source>
        <translation>Нет кривой оценки размеров этого типа.</translation>
    </message>
    <message>
        <source>This sizing curve needs a fully rectified signal: set the scan's rectification to Full.</source>
        <translation>Этой кривой оценки размеров нужен полностью выпрямленный сигнал: установите детектирование сканирования «Полное».</translation>
    </message>
    <message>
        <source>The scan refused this sizing curve.</source>
        <translation>Сканирование отклонило эту кривую оценки размеров.</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>Достигнуто максимальное число курсоров.</translation>
    </message>
    <message>
        <source>Add a DAC, DGS or TCG curve to the A-scan first (Add Cursor).</source>
        <translation>Сначала добавьте кривую DAC, DGS или TCG на A-Scan (Добавить курсор).</translation>
    </message>
    <message>
        <source>The echo in the reference gate already had a point on the curve: that point was measured again. Move the reference gate to the next echo to add a point.</source>
        <translation>У эха в опорном стробе уже была точка на кривой: эта точка измерена заново. Переместите опорный строб на следующее эхо, чтобы добавить точку.</translation>
    </message>
</context>
<context>
    <name>UtDataFileReader</name>
    <message>
        <source>A frame of the file cannot be read.
%1</source>
        <translation>Не удаётся прочитать кадр файла.
%1</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Ошибка чтения</translation>
    </message>
</context>
<context>
    <name>VelocityCalibration</name>
    <message>
        <source>%1 moved with the velocity from start %2, width %3 to start %4, width %5.</source>
        <translation>%1 сместился вместе со скоростью: начало %2, ширина %3 стали началом %4, шириной %5.</translation>
    </message>
    <message>
        <source>Its end passed the end of the range (%1) and was cut at %2.</source>
        <translation>Его конец выходил за конец диапазона (%1) и был обрезан на %2.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no view.</source>
        <translation>Не удалось откалибровать скорость: нет вида.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the A-scan needs two gates, one on the echo of each reference reflector.</source>
        <translation>Не удалось откалибровать скорость: на A-Scan нужны два строба, по одному на эхосигнале каждого опорного отражателя.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no echo was detected in gate %1.</source>
        <translation>Не удалось откалибровать скорость: в стробе %1 эхосигнал не обнаружен.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the echoes give %1 mm/µs, which no material has. Check the gates and the reference reflectors.</source>
        <translation>Не удалось откалибровать скорость: эхосигналы дают %1 мм/мкс, что не соответствует ни одному материалу. Проверьте стробы и опорные отражатели.</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: %1</source>
        <translation>Не удалось откалибровать скорость: %1</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the configuration refused %1 mm/µs.</source>
        <translation>Не удалось откалибровать скорость: конфигурация отклонила %1 мм/мкс.</translation>
    </message>
    <message>
        <source>The gates could not be checked against the end of the range: %1</source>
        <translation>Не удалось проверить стробы относительно конца диапазона: %1</translation>
    </message>
</context>
<context>
    <name>View2dData::MasterCursor</name>
    <message>
        <source>Data Gate</source>
        <translation>Строб данных</translation>
    </message>
    <message>
        <source>Gate used for data extraction.</source>
        <translation>Строб, используемый для извлечения данных.</translation>
    </message>
</context>
<context>
    <name>View2dData::ReferenceCursor</name>
    <message>
        <source>Reference Gate</source>
        <translation>Опорный строб</translation>
    </message>
    <message>
        <source>Gate to use for reference extraction.</source>
        <translation>Строб для извлечения опорного сигнала.</translation>
    </message>
</context>
<context>
    <name>ViewsAndExtractionsTreeView</name>
    <message>
        <source>Rename Layout</source>
        <translation>Переименовать компоновку</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>Ошибка при сохранении компоновки:
</translation>
    </message>
    <message>
        <source>Do you really want to delete layout "%1" ?</source>
        <translation>Действительно удалить компоновку «%1»?</translation>
    </message>
    <message>
        <source>Could not delete file %1</source>
        <translation>Не удалось удалить файл %1</translation>
    </message>
</context>
<context>
    <name>WedgeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>Загрузить файл</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Сохранить файл</translation>
    </message>
</context>
<context>
    <name>WedgePosition::MasterProbeName</name>
    <message>
        <source>The probe to follow.</source>
        <translation>ПЭП, за которым следовать.</translation>
    </message>
</context>
<context>
    <name>YCurveCursorSizing</name>
    <message>
        <source>The echo against the curve at the reference gain, compensated for the gain above it. With reference correction off the curve is drawn at the reference gain.</source>
        <translation>Эхо относительно кривой при опорном усилении с поправкой на усиление сверх него. Без коррекции опоры кривая рисуется при опорном усилении.</translation>
    </message>
</context>
<context>
    <name>YCurveCursorTcg</name>
    <message>
        <source>%1 dB</source>
        <translation>%1 дБ</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <source>Unable to add TCG point, no reference gate found.</source>
        <translation>Невозможно добавить точку TCG: опорный строб не найден.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, no peak was detected in the reference gate %1.</source>
        <translation>Невозможно добавить точку TCG: в опорном стробе %1 не обнаружен пик.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the previous point is still being acquired.</source>
        <translation>Невозможно добавить точку TCG: предыдущая точка ещё регистрируется.</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the scan keeps no TCG curve for this beam.</source>
        <translation>Невозможно добавить точку TCG: в скане нет кривой TCG для этого луча.</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbar</name>
    <message>
        <source>New File</source>
        <translation>Новый файл</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbarWidget</name>
    <message>
        <source>Views</source>
        <translation>Виды</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Контроль</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Деталь</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>ПЭП</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>Призма</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканирование</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Геометрия</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Энкодер</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
</context>
<context>
    <name>YLayoutFilter</name>
    <message>
        <source>S/A</source>
        <translation>S/A</translation>
    </message>
    <message>
        <source>S/A/B</source>
        <translation>S/A/B</translation>
    </message>
    <message>
        <source>S/A/B/C</source>
        <translation>S/A/B/C</translation>
    </message>
    <message>
        <source>S/A/Top</source>
        <translation>S/A/Вид сверху</translation>
    </message>
    <message>
        <source>A/TOFD</source>
        <translation>A/TOFD</translation>
    </message>
    <message>
        <source>3D/Summary</source>
        <translation>3D/Сводка</translation>
    </message>
    <message>
        <source>S/A/D</source>
        <translation>S/A/D</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>A/C</source>
        <translation>A/C</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>S/Merged</source>
        <translation>S/Объединённый</translation>
    </message>
    <message>
        <source>S/Merged Top</source>
        <translation>S/Объединённый вид сверху</translation>
    </message>
    <message>
        <source>A sectorial view and an A-scan for each phased-array scan, an A-scan for each conventional scan and a TOFD view for each TOFD scan.</source>
        <translation>Секторный вид и A-скан для каждого сканирования фазированной решёткой, A-скан для каждого обычного сканирования и вид TOFD для каждого сканирования TOFD.</translation>
    </message>
    <message>
        <source>Sectorial, A-scan and B-scan views of each phased-array scan following its angular cursor; A-scan and B-scan of each conventional scan; TOFD view and A-scan of each TOFD scan.</source>
        <translation>Секторный вид, A-скан и B-скан каждого сканирования фазированной решёткой, следующие за его угловым курсором; A-скан и B-скан каждого обычного сканирования; вид TOFD и A-скан каждого сканирования TOFD.</translation>
    </message>
    <message>
        <source>Sectorial, A-scan, B-scan and C-scan views of each phased-array scan, linked by its angular cursor and its A-scan gate; A-scan and C-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>Секторный вид, A-скан, B-скан и C-скан каждого сканирования фазированной решёткой, связанные его угловым курсором и стробом его A-скана; A-скан и C-скан каждого обычного сканирования; вид TOFD каждого сканирования TOFD.</translation>
    </message>
    <message>
        <source>Sectorial view, A-scan and top view of each phased-array scan, the top view over the whole area its beams cover; A-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>Секторный вид, A-скан и вид сверху каждого сканирования фазированной решёткой, вид сверху на всю область, охватываемую его лучами; A-скан каждого обычного сканирования; вид TOFD каждого сканирования TOFD.</translation>
    </message>
    <message>
        <source>A TOFD view and its A-scan for each TOFD scan, beside the sectorial views and A-scans of the other scans.</source>
        <translation>Вид TOFD и его A-скан для каждого сканирования TOFD рядом с секторными видами и A-сканами остальных сканирований.</translation>
    </message>
    <message>
        <source>The main view of each scan beside the 3D overall view, the summary page and the measurement table.</source>
        <translation>Основной вид каждого сканирования рядом с общим 3D-видом, страницей сводки и таблицей измерений.</translation>
    </message>
    <message>
        <source>Sectorial or A-scan view with the D-scan of the scan, for two-axis encoded inspections.</source>
        <translation>Секторный вид или A-скан с D-сканом сканирования для контроля с кодированием по двум осям.</translation>
    </message>
    <message>
        <source>The thickness B-scan of the scan below its main view and its gated A-scan, with the minimum, maximum, mean and current thickness, for inspections with a 0 degree beam.</source>
        <translation>B-скан толщины сканирования под его основным видом и A-сканом со стробом, с минимальной, максимальной, средней и текущей толщиной, для контроля лучом 0 градусов.</translation>
    </message>
    <message>
        <source>A-scan and C-scan of each conventional scan, with no sectorial view.</source>
        <translation>A-скан и C-скан каждого обычного сканирования, без секторного вида.</translation>
    </message>
    <message>
        <source>The calibration of a single scan: its A-scan with two gates for the echoes of the reference reflectors; for a phased-array scan also its sectorial view and the wedge delay and sensitivity curves of all its beams.</source>
        <translation>Калибровка одного сканирования: его A-скан с двумя стробами для эхосигналов опорных отражателей; для сканирования фазированной решёткой также его секторный вид и кривые задержки призмы и чувствительности всех его лучей.</translation>
    </message>
    <message>
        <source>The sectorial view of each phased-array scan, the A-scan of the first with the gate of the merged C-scan, and the merged C-scan and merged top view, which place every index position of a two-axis raster, of one scan or joined from several.</source>
        <translation>Секторный вид каждого сканирования фазированной решёткой, A-скан первого со стробом объединённого C-скана, а также объединённый C-скан и объединённый вид сверху, которые размещают каждое положение индекса растра по двум осям, одного сканирования или собранного из нескольких.</translation>
    </message>
    <message>
        <source>The sectorial view and A-scan of each phased-array scan beside the merged top view of the first, which places every index position of a two-axis raster over the whole area its beams cover: the merged picture of a sectorial scan, which has no C-scan.</source>
        <translation>Секторный вид и A-скан каждого сканирования фазированной решёткой рядом с объединённым видом сверху первого, который размещает каждое положение индекса растра по двум осям на всей области, охватываемой его лучами: объединённое изображение секторного сканирования, у которого нет C-скана.</translation>
    </message>
    <message>
        <source>%1 PA</source>
        <translation>%1 ФР</translation>
    </message>
    <message>
        <source>%1 Conv</source>
        <translation>%1 обыч.</translation>
    </message>
    <message>
        <source>%1 TOFD</source>
        <translation>%1 TOFD</translation>
    </message>
</context>
<context>
    <name>YLayoutWidget</name>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Cfg</source>
        <translation>Конф.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Meas</source>
        <translation>Изм.</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>План</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
</context>
<context>
    <name>YMergedCScan</name>
    <message>
        <source>Processing Data...</source>
        <translation>Обработка данных...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>There is no data to export.</source>
        <translation>Нет данных для экспорта.</translation>
    </message>
</context>
<context>
    <name>YModuleManager</name>
    <message>
        <source>The values of the file are not valid.</source>
        <translation>Значения в файле недействительны.</translation>
    </message>
</context>
<context>
    <name>YParam</name>
    <message>
        <source>%1::%2(BAD)</source>
        <translation>%1::%2(ОШИБКА)</translation>
    </message>
</context>
<context>
    <name>YProbeContent</name>
    <message>
        <source>Reached maximum probe quantity.</source>
        <translation>Достигнуто максимальное число ПЭП.</translation>
    </message>
    <message>
        <source>New %1 Probe</source>
        <translation>Новый ПЭП %1</translation>
    </message>
    <message>
        <source>Create new probe</source>
        <translation>Создать новый ПЭП</translation>
    </message>
    <message>
        <source>Cannot delete the only probe left.</source>
        <translation>Невозможно удалить единственный оставшийся ПЭП.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Probe "%1"?</source>
        <translation>Действительно удалить ПЭП «%1»?</translation>
    </message>
</context>
<context>
    <name>YReportMaker</name>
    <message>
        <source>Cannot write the report file %1.</source>
        <translation>Невозможно записать файл отчёта %1.</translation>
    </message>
    <message>
        <source>Cannot write the report file %1: %2</source>
        <translation>Невозможно записать файл отчёта %1: %2</translation>
    </message>
    <message>
        <source>%1 L-Scan</source>
        <translation>%1 L-Scan</translation>
    </message>
    <message>
        <source>%1 S-Scan</source>
        <translation>%1 S-Scan</translation>
    </message>
    <message>
        <source>%1 A-Scan</source>
        <translation>%1 A-Scan</translation>
    </message>
    <message>
        <source>%1 D-Scan</source>
        <translation>%1 D-Scan</translation>
    </message>
    <message>
        <source>%1 Thickness B-Scan</source>
        <translation>%1 B-Scan толщины</translation>
    </message>
    <message>
        <source>%1 C-Scan</source>
        <translation>%1 C-Scan</translation>
    </message>
    <message>
        <source>%1 Top View</source>
        <translation>%1 вид сверху</translation>
    </message>
    <message>
        <source>%1 End View</source>
        <translation>%1 вид с торца</translation>
    </message>
    <message>
        <source>%1 TOFD</source>
        <translation>%1 TOFD</translation>
    </message>
    <message>
        <source>%1 Merged C-Scan</source>
        <translation>%1 объединённый C-Scan</translation>
    </message>
    <message>
        <source>%1 Merged Top View</source>
        <translation>%1 объединённый вид сверху</translation>
    </message>
    <message>
        <source>%1 Sensitivity Curve</source>
        <translation>%1 Кривая чувствительности</translation>
    </message>
    <message>
        <source>%1 TCG Calibration Curve</source>
        <translation>%1 Калибровочная кривая TCG</translation>
    </message>
    <message>
        <source>%1 Wedge Delay Curve</source>
        <translation>%1 Кривая задержки в призме</translation>
    </message>
    <message>
        <source>Wedge %1</source>
        <translation>Призма %1</translation>
    </message>
    <message>
        <source>Probe %1 [Freq, Model]</source>
        <translation>ПЭП %1 [частота, модель]</translation>
    </message>
    <message>
        <source>Wedge %1 [Velo, Model]</source>
        <translation>Призма %1 [скорость, модель]</translation>
    </message>
    <message>
        <source>Velocity [LW/SW]</source>
        <translation>Скорость [L/T]</translation>
    </message>
</context>
<context>
    <name>YScanContent</name>
    <message>
        <source>Reached maximum scan quantity.</source>
        <translation>Достигнуто максимальное число сканирований.</translation>
    </message>
    <message>
        <source>New %1 Scan</source>
        <translation>Новое сканирование %1</translation>
    </message>
    <message>
        <source>Create new scan</source>
        <translation>Создать новое сканирование</translation>
    </message>
    <message>
        <source>Cannot delete the only scan left.</source>
        <translation>Невозможно удалить единственное оставшееся сканирование.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Scan "%1"?</source>
        <translation>Действительно удалить сканирование «%1»?</translation>
    </message>
</context>
<context>
    <name>YSinglePositionDisplay</name>
    <message>
        <source>Outside the part</source>
        <translation>Вне детали</translation>
    </message>
</context>
<context>
    <name>YView</name>
    <message>
        <source>No exit points found, can't extract box.</source>
        <translation>Точки выхода не найдены, невозможно извлечь рамку.</translation>
    </message>
    <message>
        <source>Exit points not in sync with beamQty, can't extract box.</source>
        <translation>Точки выхода не согласованы с числом лучей, невозможно извлечь рамку.</translation>
    </message>
    <message>
        <source>Cannot unlink extractors.</source>
        <translation>Невозможно отвязать извлечения.</translation>
    </message>
</context>
<context>
    <name>YViewCursor</name>
    <message>
        <source>Annotation %1</source>
        <translation>Аннотация %1</translation>
    </message>
</context>
<context>
    <name>YViewCursorManager</name>
    <message>
        <source>This cursor can't be deleted since a view is extracted from its position.</source>
        <translation>Этот курсор нельзя удалить: из его положения извлечён вид.</translation>
    </message>
    <message>
        <source>Error deleting cursor.</source>
        <translation>Ошибка удаления курсора.</translation>
    </message>
</context>
<context>
    <name>YViewFrame</name>
    <message>
        <source>Too small to show the view</source>
        <translation>Слишком мало места для показа вида</translation>
    </message>
    <message>
        <source>S-Scan View</source>
        <translation>Вид S-Scan</translation>
    </message>
    <message>
        <source>A-Scan View</source>
        <translation>Вид A-Scan</translation>
    </message>
    <message>
        <source>Thickness B-Scan View</source>
        <translation>Вид B-Scan толщины</translation>
    </message>
    <message>
        <source>C-Scan View</source>
        <translation>Вид C-Scan</translation>
    </message>
    <message>
        <source>D-Scan View</source>
        <translation>Вид D-Scan</translation>
    </message>
    <message>
        <source>L-Scan View</source>
        <translation>Вид L-Scan</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Вид сверху</translation>
    </message>
    <message>
        <source>End View</source>
        <translation>Вид с торца</translation>
    </message>
    <message>
        <source>Non-Corrected View</source>
        <translation>Нескорректированный вид</translation>
    </message>
    <message>
        <source>TOFD View</source>
        <translation>Вид TOFD</translation>
    </message>
    <message>
        <source>Merged C-Scan View</source>
        <translation>Вид объединённого C-Scan</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>Объединённый вид сверху</translation>
    </message>
    <message>
        <source>Sensitivity Curve View</source>
        <translation>Вид кривой чувствительности</translation>
    </message>
    <message>
        <source>TCG Calibration Curve View</source>
        <translation>Вид калибровочной кривой TCG</translation>
    </message>
    <message>
        <source>Wedge Delay Curve View</source>
        <translation>Вид кривой задержки в призме</translation>
    </message>
    <message>
        <source>DAC</source>
        <comment>DAC Calibration Indicator</comment>
        <translation>DAC</translation>
    </message>
    <message>
        <source>DGS</source>
        <comment>DGS Calibration Indicator</comment>
        <translation>DGS</translation>
    </message>
    <message>
        <source>TCG</source>
        <comment>TCG Calibration Indicator</comment>
        <translation>TCG</translation>
    </message>
    <message>
        <source># FL</source>
        <translation>№ ФЗ</translation>
    </message>
    <message>
        <source>Vel</source>
        <comment>Velocity Calibration Indicator</comment>
        <translation>Скор</translation>
    </message>
    <message>
        <source>WDly</source>
        <comment>Wedge Delay Calibration Indicator</comment>
        <translation>ЗПр</translation>
    </message>
    <message>
        <source>Sen</source>
        <comment>Sensitivity Calibration Indicator</comment>
        <translation>Чувст</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the strongest echo in the gate over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the echo on show.</source>
        <translation>Во время воспроизведения или записи файла это показание — самый сильный эхосигнал в стробе за последнюю четверть секунды, а развёртка показывает каждый кадр. При остановке, паузе или на записанных данных это показанный эхосигнал.</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the gate's latest flank over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the flank on show.</source>
        <translation>Во время воспроизведения или записи файла это показание — последний фронт строба за последнюю четверть секунды, а развёртка показывает каждый кадр. При остановке, паузе или на записанных данных это показанный фронт.</translation>
    </message>
    <message>
        <source> Min</source>
        <translation> Мин</translation>
    </message>
    <message>
        <source> Max</source>
        <translation> Макс</translation>
    </message>
    <message>
        <source> Avg</source>
        <translation> Сред</translation>
    </message>
    <message>
        <source> Cur</source>
        <translation> Тек</translation>
    </message>
    <message>
        <source> ML</source>
        <translation> ML</translation>
    </message>
</context>
<context>
    <name>YXmlColorPalette</name>
    <message>
        <source>YXmlColorPalette error: %1</source>
        <translation>Ошибка YXmlColorPalette: %1</translation>
    </message>
</context>
<context>
    <name>zel::config::CSVDoc</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Экспорт CSV</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>Сохранить в файл CSV</translation>
    </message>
    <message>
        <source>Open CSV file</source>
        <translation>Открыть файл CSV</translation>
    </message>
</context>
<context>
    <name>zel::config::ConfigCSVDoc</name>
    <message>
        <source>Generating CSV Config File...</source>
        <translation>Создание CSV-файла конфигурации...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>zel::config::DepthCScanCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>Создание CSV-файла глубин...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>zel::config::File</name>
    <message>
        <source>Config File Name</source>
        <translation>Имя файла конфигурации</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>файл %1</translation>
    </message>
    <message>
        <source>%1 file data frames</source>
        <translation>кадры данных файла %1</translation>
    </message>
    <message>
        <source>Could not copy recording to %1: %2</source>
        <translation>Не удалось скопировать запись в %1: %2</translation>
    </message>
    <message>
        <source>Could not copy recording to %1. Disk might be write-protected or full.</source>
        <translation>Не удалось скопировать запись в %1. Возможно, диск защищён от записи или заполнен.</translation>
    </message>
    <message>
        <source>Could not overwrite file %1: %2</source>
        <translation>Не удалось перезаписать файл %1: %2</translation>
    </message>
    <message>
        <source>Could not save file %1: %2</source>
        <translation>Не удалось сохранить файл %1: %2</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Сохранение %1...</translation>
    </message>
    <message>
        <source>Saving %1 was cancelled; the file is as it was.</source>
        <translation>Сохранение %1 отменено; файл не изменён.</translation>
    </message>
    <message>
        <source>Could not save file: file has no name</source>
        <translation>Не удалось сохранить файл: у файла нет имени</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened; nothing was saved. Save it with Save As.</source>
        <translation>Файл %1 был удалён или переименован после открытия; ничего не сохранено. Сохраните его командой «Сохранить как».</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2. Nothing was saved; save it under another name with Save As.</source>
        <translation>Файл %1 невозможно записать: %2. Ничего не сохранено; сохраните его под другим именем командой «Сохранить как».</translation>
    </message>
    <message>
        <source>it is open for reading only</source>
        <translation>он открыт только для чтения</translation>
    </message>
    <message>
        <source>An unexpected software error occured. Logs about the error were recorded. Request support if the problem persists. (%1 from %2)</source>
        <translation>Произошла непредвиденная ошибка программы. Журнал об ошибке записан. Если проблема повторяется, обратитесь в службу поддержки. (%1 из %2)</translation>
    </message>
    <message>
        <source>No session found</source>
        <translation>Сеанс не найден</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
</context>
<context>
    <name>zel::config::ThicknessCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>Создание CSV-файла глубин...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>zel::config::ViewDataCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>ViewData</source>
        <translation>Данные вида</translation>
    </message>
    <message>
        <source>Generating CSV File...</source>
        <translation>Создание CSV-файла...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>zel::interpolation::InterpolantTOFD</name>
    <message>
        <source>no TOFD scan reader is installed, cannot read scan "%1" of "%2"</source>
        <translation>средство чтения сканирований TOFD не установлено, невозможно прочитать сканирование «%1» из «%2»</translation>
    </message>
    <message>
        <source>%1 is not a TOFD scan, it has no TOFD depth axis</source>
        <translation>%1 — не сканирование TOFD, у него нет оси глубины TOFD</translation>
    </message>
</context>
<context>
    <name>zel::param::Leaf</name>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Index of this parameter in the list.</source>
        <translation>Индекс этого параметра в списке.</translation>
    </message>
    <message>
        <source>%1 Qty</source>
        <translation>Кол-во %1</translation>
    </message>
    <message>
        <source>Sets the quantity of %1</source>
        <translation>Задаёт количество %1</translation>
    </message>
</context>
<context>
    <name>zel::param::OutputBase</name>
    <message>
        <source>%1 tried to recalculate but failed, most likely one of the inputs is invalid</source>
        <translation>%1: попытка пересчёта не удалась, вероятнее всего, одно из входных значений недопустимо</translation>
    </message>
</context>
<context>
    <name>zel::param::Param</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>400 ohms</source>
        <translation>400 Ом</translation>
    </message>
    <message>
        <source>50 ohms</source>
        <translation>50 Ом</translation>
    </message>
    <message>
        <source>Analog Filter</source>
        <translation>Аналоговый фильтр</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Area occupied by samples of the defect</source>
        <translation>Площадь, занимаемая отсчётами дефекта</translation>
    </message>
    <message>
        <source>Area occupied by the annotation</source>
        <translation>Площадь, занимаемая аннотацией</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Bonding</source>
        <translation>Склейка</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>Широкий (0.2-20.0 МГц)</translation>
    </message>
    <message>
        <source>Center Depth</source>
        <translation>Глубина центра</translation>
    </message>
    <message>
        <source>Center Index</source>
        <translation>Индексация центра</translation>
    </message>
    <message>
        <source>Center Scan</source>
        <translation>Сканирование центра</translation>
    </message>
    <message>
        <source>Center True Depth</source>
        <translation>Истинная глубина центра</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, considering the number of half skips</source>
        <translation>Центр аннотации по оси глубины с учётом числа полускачков</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, without taking into account the multiple half skips</source>
        <translation>Центр аннотации по оси глубины без учёта многократных полускачков</translation>
    </message>
    <message>
        <source>Center of the annotation in Index axis</source>
        <translation>Центр аннотации по оси индексации</translation>
    </message>
    <message>
        <source>Center of the annotation in Scan axis</source>
        <translation>Центр аннотации по оси сканирования</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Comment2</source>
        <translation>Комментарий 2</translation>
    </message>
    <message>
        <source>Comment3</source>
        <translation>Комментарий 3</translation>
    </message>
    <message>
        <source>Comment4</source>
        <translation>Комментарий 4</translation>
    </message>
    <message>
        <source>Cursor Measurements</source>
        <translation>Измерения курсора</translation>
    </message>
    <message>
        <source>Cursor Position</source>
        <translation>Положение курсора</translation>
    </message>
    <message>
        <source>Defect Measurements</source>
        <translation>Измерения дефекта</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>Depth 1</source>
        <translation>Глубина 1</translation>
    </message>
    <message>
        <source>Depth 2</source>
        <translation>Глубина 2</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface considering the number of half skips</source>
        <translation>Глубина максимальной амплитуды в области аннотации относительно поверхности детали с учётом числа полускачков</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface. The depth does not take into account the multiple half skips.</source>
        <translation>Глубина максимальной амплитуды в области аннотации относительно поверхности детали. Глубина не учитывает многократные полускачки.</translation>
    </message>
    <message>
        <source>Digital Filter</source>
        <translation>Цифровой фильтр</translation>
    </message>
    <message>
        <source>End position of the defect zone in Depth axis</source>
        <translation>Конечное положение зоны дефекта по оси глубины</translation>
    </message>
    <message>
        <source>End position of the defect zone in Index axis</source>
        <translation>Конечное положение зоны дефекта по оси индексации</translation>
    </message>
    <message>
        <source>End position of the defect zone in Scan axis</source>
        <translation>Конечное положение зоны дефекта по оси сканирования</translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation>Высокий (4.25-19.0 МГц)</translation>
    </message>
    <message>
        <source>Index 1</source>
        <translation>Индексация 1</translation>
    </message>
    <message>
        <source>Index 2</source>
        <translation>Индексация 2</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Внутренний</translation>
    </message>
    <message>
        <source>Length of the annotation in Depth axis</source>
        <translation>Длина аннотации по оси глубины</translation>
    </message>
    <message>
        <source>Length of the annotation in Index axis</source>
        <translation>Длина аннотации по оси индексации</translation>
    </message>
    <message>
        <source>Length of the annotation in Scan axis</source>
        <translation>Длина аннотации по оси сканирования</translation>
    </message>
    <message>
        <source>Length of the defect zone in Depth axis</source>
        <translation>Длина зоны дефекта по оси глубины</translation>
    </message>
    <message>
        <source>Length of the defect zone in Index axis</source>
        <translation>Длина зоны дефекта по оси индексации</translation>
    </message>
    <message>
        <source>Length of the defect zone in Scan axis</source>
        <translation>Длина зоны дефекта по оси сканирования</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>Низкий (0.24-7.3 МГц)</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>Max D</source>
        <translation>Макс. глуб.</translation>
    </message>
    <message>
        <source>Max dB REF</source>
        <translation>Макс. дБ ОП</translation>
    </message>
    <message>
        <source>Maximum amplitude in annotation area</source>
        <translation>Максимальная амплитуда в области аннотации</translation>
    </message>
    <message>
        <source>Maximum amplitude in reference dB in annotation area</source>
        <translation>Максимальная амплитуда в опорных дБ в области аннотации</translation>
    </message>
    <message>
        <source>Maximum depth in annotation area</source>
        <translation>Максимальная глубина в области аннотации</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Mean amplitude in annotation area</source>
        <translation>Средняя амплитуда в области аннотации</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>Средний (2.1-9.1 МГц)</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Min D</source>
        <translation>Мин. глуб.</translation>
    </message>
    <message>
        <source>Minimum amplitude in annotation area</source>
        <translation>Минимальная амплитуда в области аннотации</translation>
    </message>
    <message>
        <source>Minimum depth in annotation area</source>
        <translation>Минимальная глубина в области аннотации</translation>
    </message>
    <message>
        <source>Name of the view where the annotation was marked</source>
        <translation>Имя вида, в котором отмечена аннотация</translation>
    </message>
    <message>
        <source>Percentage of data under the bonding ratio reference specified in Measurements</source>
        <translation>Доля данных ниже опорного уровня склейки, заданного в измерениях</translation>
    </message>
    <message>
        <source>Pulse Damping Filter</source>
        <translation>Фильтр демпфирования импульса</translation>
    </message>
    <message>
        <source>Scan 1</source>
        <translation>Сканирование 1</translation>
    </message>
    <message>
        <source>Scan 2</source>
        <translation>Сканирование 2</translation>
    </message>
    <message>
        <source>Standard Dev</source>
        <translation>Станд. откл.</translation>
    </message>
    <message>
        <source>Standard deviation statistic of amplitudes in annotation area</source>
        <translation>Стандартное отклонение амплитуд в области аннотации</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Depth axis</source>
        <translation>Начальное положение зоны дефекта по оси глубины</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Index axis</source>
        <translation>Начальное положение зоны дефекта по оси индексации</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Scan axis</source>
        <translation>Начальное положение зоны дефекта по оси сканирования</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>Истинная глубина</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Type of annotation</source>
        <translation>Тип аннотации</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>Комментарий пользователя</translation>
    </message>
    <message>
        <source>User comment 2</source>
        <translation>Комментарий пользователя 2</translation>
    </message>
    <message>
        <source>User comment 3</source>
        <translation>Комментарий пользователя 3</translation>
    </message>
    <message>
        <source>User comment 4</source>
        <translation>Комментарий пользователя 4</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Δ Depth</source>
        <translation>Δ глубины</translation>
    </message>
    <message>
        <source>Δ Index</source>
        <translation>Δ индексации</translation>
    </message>
    <message>
        <source>Δ Scan</source>
        <translation>Δ сканирования</translation>
    </message>
</context>
<context>
    <name>zel::param::ParamList</name>
    <message>
        <source>List of %1s</source>
        <translation>Список: %1</translation>
    </message>
    <message>
        <source>Item quantity in list (%1) out of range (min:%2 max:%3).</source>
        <translation>Число элементов в списке (%1) вне диапазона (мин.: %2, макс.: %3).</translation>
    </message>
</context>
<context>
    <name>zel::param::Prefs</name>
    <message>
        <source>The stored preferences are not valid.</source>
        <translation>Сохранённые настройки недействительны.</translation>
    </message>
    <message>
        <source>The preferences have been corrupted.
Default values were restored.</source>
        <translation>Настройки были повреждены.
Восстановлены значения по умолчанию.</translation>
    </message>
    <message>
        <source>Error loading the system preferences file</source>
        <translation>Ошибка загрузки файла системных настроек</translation>
    </message>
    <message>
        <source>The preferences could not be written to "%1".</source>
        <translation>Не удалось записать настройки в «%1».</translation>
    </message>
    <message>
        <source>Error saving the system preferences file</source>
        <translation>Ошибка сохранения файла системных настроек</translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThreshold</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation>Палитра ампл. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Amplitude of the %1 color of the palette.</source>
        <translation>Амплитуда %1 цвета палитры.</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>самого низкого</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>самого высокого</translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThresholdMeasurement</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation>Палитра ампл. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationMeasurementColumn</name>
    <message>
        <source>Defect Zone Δ Scan</source>
        <translation>Зона дефекта: Δ сканирования</translation>
    </message>
    <message>
        <source>Defect Zone Δ Index</source>
        <translation>Зона дефекта: Δ индексации</translation>
    </message>
    <message>
        <source>Defect Zone Δ Depth</source>
        <translation>Зона дефекта: Δ глубины</translation>
    </message>
    <message>
        <source>Defect Zone Area</source>
        <translation>Зона дефекта: площадь</translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationTableCSVDoc</name>
    <message>
        <source>Generating CSV Annotation File...</source>
        <translation>Создание CSV-файла аннотаций...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
</context>
<context>
    <name>zel::session::DataCSVDoc</name>
    <message>
        <source>Generating CSV Data File...</source>
        <translation>Создание CSV-файла данных...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Loading CSV Data File...</source>
        <translation>Загрузка CSV-файла данных...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>File version too old to be imported correctly</source>
        <translation>Версия файла слишком старая для корректного импорта</translation>
    </message>
    <message>
        <source>File not in a know data format, can't be imported correctly</source>
        <translation>Файл не в известном формате данных, корректный импорт невозможен</translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThreshold</name>
    <message>
        <source>Palette Depth %1</source>
        <translation>Палитра глуб. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Depth of the %1 color of the palette.</source>
        <translation>Глубина %1 цвета палитры.</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>самого низкого</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>самого высокого</translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThresholdMeasurement</name>
    <message>
        <source>Palette Depth %1</source>
        <translation>Палитра глуб. %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
</context>
<context>
    <name>zel::session::PaletteMonitor</name>
    <message>
        <source>Apply palette</source>
        <translation>Применить палитру</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views?</source>
        <translation>Применить эту палитру ко всем видам %1?</translation>
    </message>
    <message>
        <source>Yes, and set as Default</source>
        <translation>Да, и сделать по умолчанию</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views in the future?</source>
        <translation>Применять эту палитру ко всем видам %1 в будущем?</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Сделать по умолчанию</translation>
    </message>
</context>
<context>
    <name>zel::session::Recorder</name>
    <message>
        <source>The recording could not start: %1</source>
        <translation>Не удалось начать запись: %1</translation>
    </message>
    <message>
        <source>Recording stopped because of a file error</source>
        <translation>Запись остановлена из-за ошибки файла</translation>
    </message>
    <message>
        <source>The recording could not be completed.</source>
        <translation>Не удалось завершить запись.</translation>
    </message>
</context>
<context>
    <name>zel::session::Session</name>
    <message>
        <source>cannot change crucial settings while session is active</source>
        <translation>нельзя изменять ключевые настройки, пока сеанс активен</translation>
    </message>
    <message>
        <source>%1 frames were not delivered (%2 passed by the device's buffer, %3 missing in the frame counters).</source>
        <translation>Не доставлено кадров: %1 (%2 прошли мимо буфера устройства, %3 отсутствуют в счётчиках кадров).</translation>
    </message>
    <message>
        <source>Frames were lost during the acquisition.</source>
        <translation>Во время сбора данных были потеряны кадры.</translation>
    </message>
    <message>
        <source>An error occured while configuring the acquisition hardware.
Contact support for help.</source>
        <translation>Ошибка при настройке оборудования сбора данных.
Обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>There doesn't seem to be any acquisition devices.</source>
        <translation>Похоже, устройства сбора данных отсутствуют.</translation>
    </message>
    <message>
        <source>Could not obtain the acquisition device: </source>
        <translation>Не удалось получить устройство сбора данных: </translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>Максимальная частота кадров должна быть больше 0.</translation>
    </message>
    <message>
        <source>Recording stopped because of very low disk space.</source>
        <translation>Запись остановлена из-за очень малого места на диске.</translation>
    </message>
    <message>
        <source>Critically Low Disk Space</source>
        <translation>Критически мало места на диске</translation>
    </message>
    <message>
        <source>Scan %1 is phased-array but not a phased-array scan object.</source>
        <translation>Сканирование %1 с ФР, но не является объектом сканирования ФР.</translation>
    </message>
    <message>
        <source>Scan %1 is sectorial but not a sectorial scan object.</source>
        <translation>Сканирование %1 секторное, но не является объектом секторного сканирования.</translation>
    </message>
    <message>
        <source>Scan %1 is linear but not a linear scan object.</source>
        <translation>Сканирование %1 линейное, но не является объектом линейного сканирования.</translation>
    </message>
</context>
<context>
    <name>zel::session::devicesetup</name>
    <message>
        <source>The %1 delay of focal law %2 (%3 units) does not fit the device's 12 bits.</source>
        <translation>Задержка %1 фокального закона %2 (%3 ед.) не помещается в 12 бит устройства.</translation>
    </message>
    <message>
        <source>Element %1 of focal law %2 lies beyond the device's %3 channels and 8 multiplexer positions.</source>
        <translation>Элемент %1 фокального закона %2 выходит за пределы %3 каналов и 8 позиций мультиплексора устройства.</translation>
    </message>
    <message>
        <source>The scan list is empty: no pulse repetition period.</source>
        <translation>Список сканирований пуст: нет периода повторения импульсов.</translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>Максимальная частота кадров должна быть больше 0.</translation>
    </message>
    <message>
        <source>The pulse repetition period must be above 0.</source>
        <translation>Период повторения импульсов должен быть больше 0.</translation>
    </message>
    <message>
        <source>Scan %1 has no focal law.</source>
        <translation>У сканирования %1 нет фокального закона.</translation>
    </message>
    <message>
        <source>Scan %1 has an invalid sampling.</source>
        <translation>У сканирования %1 недопустимая дискретизация.</translation>
    </message>
    <message>
        <source>The device has no phased-array channel.</source>
        <translation>У устройства нет канала фазированной решётки.</translation>
    </message>
    <message>
        <source>The velocity of scan %1 must be above 0.</source>
        <translation>Скорость сканирования %1 должна быть больше 0.</translation>
    </message>
    <message>
        <source>The %1 of scan %2 cannot be given to the device.</source>
        <translation>Параметр «%1» сканирования %2 нельзя передать устройству.</translation>
    </message>
    <message>
        <source>The pulse repetition frequency of scan %1 must be above 0.</source>
        <translation>Частота повторения импульсов сканирования %1 должна быть больше 0.</translation>
    </message>
</context>
</TS>
