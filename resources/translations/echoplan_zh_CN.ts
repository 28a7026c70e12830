<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AngularCalibration</name>
    <message>
        <source>the configuration refused it.</source>
        <translation>配置拒绝了该操作。</translation>
    </message>
    <message>
        <source>Run the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>请在校准曲线视图中执行楔块延时校准或灵敏度校准。</translation>
    </message>
    <message>
        <source>The wedge delay and sensitivity calibrations need a sectorial or linear scan.</source>
        <translation>楔块延时校准和灵敏度校准需要扇形扫查或线性扫查。</translation>
    </message>
    <message>
        <source>The view holds no measurement of the scan's %1 focal laws yet: move the probe over the reference reflector.</source>
        <translation>该视图中尚无扫查的 %1 条聚焦法则的测量值：请将探头移到参考反射体上方。</translation>
    </message>
    <message>
        <source>Focal law %1 has no echo in the calibration zone: move the probe over the reference reflector, or adjust the zone.</source>
        <translation>聚焦法则 %1 在校准区域内没有回波：请将探头移到参考反射体上方，或调整该区域。</translation>
    </message>
    <message>
        <source>The wedge delay reference is not reached by every focal law of the scan.</source>
        <translation>扫查的部分聚焦法则无法到达楔块延时参考。</translation>
    </message>
    <message>
        <source>The wedge delay calibration is accepted; the measured echoes lay up to %1 mm from the reference.</source>
        <translation>楔块延时校准已接受；测得的回波与参考的偏差最大为 %1 mm。</translation>
    </message>
    <message>
        <source>Unable to accept the calibration: %1</source>
        <translation>无法接受校准：%1</translation>
    </message>
    <message>
        <source>The sensitivity correction cannot be computed.</source>
        <translation>无法计算灵敏度修正。</translation>
    </message>
    <message>
        <source>The sensitivity calibration is accepted; the measured amplitudes lay up to %1 % from the reference.</source>
        <translation>灵敏度校准已接受；测得的幅度与参考的偏差最大为 %1 %。</translation>
    </message>
    <message>
        <source>Clear the wedge delay or the sensitivity calibration in its calibration curve view.</source>
        <translation>请在校准曲线视图中清除楔块延时校准或灵敏度校准。</translation>
    </message>
    <message>
        <source>The wedge delay calibration is cleared.</source>
        <translation>楔块延时校准已清除。</translation>
    </message>
    <message>
        <source>The sensitivity calibration is cleared.</source>
        <translation>灵敏度校准已清除。</translation>
    </message>
    <message>
        <source>Unable to clear the calibration: %1</source>
        <translation>无法清除校准：%1</translation>
    </message>
</context>
<context>
    <name>AnnotationModel</name>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>AnnotationPreferenceDialog</name>
    <message>
        <source>Annotations Columns</source>
        <translation>标注列</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>AnnotationPrefsModel</name>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>定义</translation>
    </message>
</context>
<context>
    <name>AnnotationPropertyDialog</name>
    <message>
        <source>Bonding</source>
        <translation>粘接</translation>
    </message>
    <message>
        <source>Amplitude defect zone</source>
        <translation>幅度缺陷区</translation>
    </message>
    <message>
        <source>Amplitude detection mode</source>
        <translation>幅度检测模式</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>%FSH</source>
        <translation>%FSH</translation>
    </message>
    <message>
        <source>Thickness defect zone</source>
        <translation>厚度缺陷区</translation>
    </message>
    <message>
        <source>Defect Zone</source>
        <translation>缺陷区</translation>
    </message>
</context>
<context>
    <name>AnnotationTableView</name>
    <message>
        <source>No Annotations</source>
        <translation>无标注</translation>
    </message>
</context>
<context>
    <name>AnnotationWidget</name>
    <message>
        <source>Annotations</source>
        <translation>标注</translation>
    </message>
</context>
<context>
    <name>BaseTreeView</name>
    <message>
        <source>No items</source>
        <translation>无项目</translation>
    </message>
</context>
<context>
    <name>BeamformerEncoderMaxSpeed</name>
    <message>
        <source>Encoder precision cannot be guaranteed over %1.</source>
        <translation>超过 %1 时无法保证编码器精度。</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropDepth</name>
    <message>
        <source>6db Drop Depth</source>
        <translation>6dB 下降深度</translation>
    </message>
    <message>
        <source>The 6db Drop depth axis position in the box</source>
        <translation>框内深度轴上的 6dB 下降位置</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropIndex</name>
    <message>
        <source>6db Drop Index</source>
        <translation>6dB 下降步进</translation>
    </message>
    <message>
        <source>The 6db Drop index axis position in the box</source>
        <translation>框内步进轴上的 6dB 下降位置</translation>
    </message>
</context>
<context>
    <name>Box::6DbDropScan</name>
    <message>
        <source>6db Drop Scan</source>
        <translation>6dB 下降扫查</translation>
    </message>
    <message>
        <source>The 6db Drop scan axis position in the box</source>
        <translation>框内扫查轴上的 6dB 下降位置</translation>
    </message>
</context>
<context>
    <name>Box::6dbDropArea</name>
    <message>
        <source>6db Drop Area</source>
        <translation>6dB 下降面积</translation>
    </message>
    <message>
        <source>The 6db Drop Area in the box</source>
        <translation>框内的 6dB 下降面积</translation>
    </message>
</context>
<context>
    <name>Box::Area</name>
    <message>
        <source>Box Area</source>
        <translation>框面积</translation>
    </message>
    <message>
        <source>The area of the box.</source>
        <translation>框的面积。</translation>
    </message>
</context>
<context>
    <name>Box::BondingRation</name>
    <message>
        <source>Bonding Ratio</source>
        <translation>粘接率</translation>
    </message>
    <message>
        <source>The bonding ratio in the box</source>
        <translation>框内的粘接率</translation>
    </message>
</context>
<context>
    <name>Box::CenterPos</name>
    <message>
        <source>Box Center Pos</source>
        <translation>框中心位置</translation>
    </message>
    <message>
        <source>The center point of the box</source>
        <translation>框的中心点</translation>
    </message>
</context>
<context>
    <name>Box::Height</name>
    <message>
        <source>Box Height</source>
        <translation>框高度</translation>
    </message>
    <message>
        <source>The height of the box.</source>
        <translation>框的高度。</translation>
    </message>
</context>
<context>
    <name>Box::MaxRefDbValue</name>
    <message>
        <source>Max reference dB value</source>
        <translation>最大参考 dB 值</translation>
    </message>
    <message>
        <source>The max value point in reference dB in the box</source>
        <translation>框内以参考 dB 表示的最大值点</translation>
    </message>
</context>
<context>
    <name>Box::MaxValue</name>
    <message>
        <source>Max Value</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>The max value point in the box</source>
        <translation>框内的最大值点</translation>
    </message>
</context>
<context>
    <name>Box::MeanValue</name>
    <message>
        <source>Mean Value</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>The mean value in the box</source>
        <translation>框内的平均值</translation>
    </message>
</context>
<context>
    <name>Box::MinValue</name>
    <message>
        <source>Min Value</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>The min value point in the box</source>
        <translation>框内的最小值点</translation>
    </message>
</context>
<context>
    <name>Box::StandardDeviation</name>
    <message>
        <source>Standard Deviation</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>The standard deviation in the box</source>
        <translation>框内的标准差</translation>
    </message>
</context>
<context>
    <name>Box::Width</name>
    <message>
        <source>Box Width</source>
        <translation>框宽度</translation>
    </message>
    <message>
        <source>The width of the box.</source>
        <translation>框的宽度。</translation>
    </message>
</context>
<context>
    <name>ColorPalette</name>
    <message>
        <source>3-level Threshold</source>
        <translation>三级阈值</translation>
    </message>
    <message>
        <source>3-level Threshold Inverted</source>
        <translation>三级阈值 反转</translation>
    </message>
    <message>
        <source>ABF Amplitude</source>
        <translation>ABF 幅度</translation>
    </message>
    <message>
        <source>ABF Amplitude Inverted</source>
        <translation>ABF 幅度 反转</translation>
    </message>
    <message>
        <source>Aeronautic</source>
        <translation>航空</translation>
    </message>
    <message>
        <source>Aeronautic Inverted</source>
        <translation>航空 反转</translation>
    </message>
    <message>
        <source>Cubic Law</source>
        <translation>立方律</translation>
    </message>
    <message>
        <source>Cubic Law Inverted</source>
        <translation>立方律 反转</translation>
    </message>
    <message>
        <source>Fire Ice</source>
        <translation>火冰</translation>
    </message>
    <message>
        <source>Fire Ice Inverted</source>
        <translation>火冰 反转</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Grayscale Inverted</source>
        <translation>灰度 反转</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>彩虹</translation>
    </message>
    <message>
        <source>Rainbow Inverted</source>
        <translation>彩虹 反转</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光谱</translation>
    </message>
    <message>
        <source>Spectrum Inverted</source>
        <translation>光谱 反转</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>TOFD Inverted</source>
        <translation>TOFD 反转</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>热成像</translation>
    </message>
    <message>
        <source>Thermal Inverted</source>
        <translation>热成像 反转</translation>
    </message>
</context>
<context>
    <name>Config::ProductMap</name>
    <message>
        <source>"%1" is not a supported product.  DO NOT USE THIS UTCFG/UTDATA FILE AS THIS MAY LEAD TO DATA CORRUPTION.  You may need to update your %2 software.  Please contact support for additional help regarding this message.</source>
        <translation>“%1”不是受支持的产品。请勿使用此 UTCFG/UTDATA 文件，否则可能导致数据损坏。您可能需要更新 %2 软件。有关此消息的更多帮助，请联系技术支持。</translation>
    </message>
    <message>
        <source>The description of product "%1" (%2) is damaged.</source>
        <translation>产品“%1”（%2）的描述已损坏。</translation>
    </message>
</context>
<context>
    <name>ConfigTreeItem</name>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>3D Views</source>
        <translation>3D 视图</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>总体</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>工件</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>平面图</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Acquisition Layout</source>
        <translation>采集布局</translation>
    </message>
    <message>
        <source>Layout (MultiScan)</source>
        <translation>布局（多扫查）</translation>
    </message>
    <message>
        <source>User Layouts</source>
        <translation>用户布局</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>无名称</translation>
    </message>
    <message>
        <source>Standard Layouts</source>
        <translation>标准布局</translation>
    </message>
</context>
<context>
    <name>Cursor</name>
    <message>
        <source>Scan used by this Position was not found</source>
        <translation>找不到此位置所用的扫查</translation>
    </message>
</context>
<context>
    <name>Cursor::AbsoluteLength</name>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>两点之间的距离。</translation>
    </message>
</context>
<context>
    <name>Cursor::CursorWidth</name>
    <message>
        <source>Gate Width</source>
        <translation>闸门宽度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>The distance between the 2 points.</source>
        <translation>两点之间的距离。</translation>
    </message>
    <message>
        <source>The width of the gate cursor</source>
        <translation>闸门光标的宽度</translation>
    </message>
</context>
<context>
    <name>Cursor::GateAlarm</name>
    <message>
        <source>Gate Alarm</source>
        <translation>闸门报警</translation>
    </message>
    <message>
        <source>Activates the alarm when the signal is above or under the gate threshold.</source>
        <translation>当信号高于或低于闸门阈值时触发报警。</translation>
    </message>
</context>
<context>
    <name>Cursor::TriggeredBy</name>
    <message>
        <source>Triggered by</source>
        <translation>触发方式</translation>
    </message>
    <message>
        <source>Reference point used for measures.</source>
        <translation>测量所用的参考点。</translation>
    </message>
</context>
<context>
    <name>CursorList</name>
    <message>
        <source>LayoutID %1 not found in CursorList</source>
        <translation>在光标列表中找不到布局 ID %1</translation>
    </message>
</context>
<context>
    <name>CursorPos</name>
    <message>
        <source>No exit points found</source>
        <translation>未找到出射点</translation>
    </message>
    <message>
        <source>Focal law %1 is outside the %2 exit points</source>
        <translation>聚焦法则 %1 超出了 %2 个出射点的范围</translation>
    </message>
    <message>
        <source>The part has no true geometry</source>
        <translation>工件没有真实几何</translation>
    </message>
    <message>
        <source>Not enough exit points</source>
        <translation>出射点不足</translation>
    </message>
    <message>
        <source>Not a sectorial scan, impossible to set a different angle than what the scan requires.</source>
        <translation>不是扇形扫查，无法设置与扫查要求不同的角度。</translation>
    </message>
</context>
<context>
    <name>CursorReading</name>
    <message>
        <source>Mat Loss</source>
        <translation>材料损失</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>起点</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>终点</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>距离</translation>
    </message>
</context>
<context>
    <name>DGSCurve</name>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01)</source>
        <translation>探头有效直径（PED）过小（&lt; 0.01）</translation>
    </message>
    <message>
        <source>Reference reflector is out of range.</source>
        <translation>参考反射体超出范围。</translation>
    </message>
    <message>
        <source>Probe Effective Diameter (PED) is too small (&lt; 0.01).</source>
        <translation>探头有效直径（PED）过小（&lt; 0.01）。</translation>
    </message>
    <message>
        <source>Near Field (NFL) is too small (&lt; 0.01).</source>
        <translation>近场长度（NFL）过小（&lt; 0.01）。</translation>
    </message>
    <message>
        <source>Reference echo is out of range (0.7 - 100 Nearfields).</source>
        <translation>参考回波超出范围（0.7 - 100 倍近场）。</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is short of %2, 0.7 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>参考回波超出 DGS 曲线的范围：其声程 %1 小于 %2，即近场长度的 0.7 倍。请在扫查页面更改“DGS 近场长度”。</translation>
    </message>
    <message>
        <source>Reference echo is outside the range of the DGS Curve: its path %1 is past %2, 100 times the near-field length. Change "DGS Near Field Length" on the Scan page.</source>
        <translation>参考回波超出 DGS 曲线的范围：其声程 %1 超过 %2，即近场长度的 100 倍。请在扫查页面更改“DGS 近场长度”。</translation>
    </message>
    <message>
        <source>Unable to calculate DSR from reference; check the calibration, reference type and size.</source>
        <translation>无法根据参考计算 DSR；请检查校准、参考类型和尺寸。</translation>
    </message>
    <message>
        <source>The DGS reference echo accepted.</source>
        <translation>DGS 参考回波已接受。</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>The hardware profile %1 is damaged (%2); the built-in profile is used.</source>
        <translation>硬件配置文件 %1 已损坏（%2）；将使用内置配置文件。</translation>
    </message>
</context>
<context>
    <name>EchoplanMainWindow</name>
    <message>
        <source>New File</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>The emulated device did not find its data file %1 in any of these places:
%2</source>
        <translation>模拟设备在以下任何位置都未找到其数据文件 %1：
%2</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>采集</translation>
    </message>
    <message>
        <source>Defect zone</source>
        <translation>缺陷区</translation>
    </message>
    <message>
        <source>A recorded file is replayed as it was recorded: its acquisition state cannot change while it is open.</source>
        <translation>已记录的文件按记录时的状态回放：打开期间其采集状态不能改变。</translation>
    </message>
    <message>
        <source>A configuration opened from a file keeps the acquisition state it was opened in while it is open.</source>
        <translation>从文件打开的配置在打开期间保持其打开时的采集状态。</translation>
    </message>
    <message>
        <source>The configuration refused the state %1.</source>
        <translation>配置拒绝了状态 %1。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Data files (*.utdata)</source>
        <translation>数据文件 (*.utdata)</translation>
    </message>
    <message>
        <source>Configuration files (*.utcfg)</source>
        <translation>配置文件 (*.utcfg)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.

Save it under a name of your choice?</source>
        <translation>无法写入文件 %1：%2。

要以您选择的名称保存吗？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened.

Save it under a name of your choice?</source>
        <translation>文件 %1 在打开后已被删除或重命名。

要以您选择的名称保存吗？</translation>
    </message>
    <message>
        <source>The set-up was saved to %1.

The recording is not saved yet: save it as a data file (*.utdata) to keep it.</source>
        <translation>设置已保存到 %1。

记录尚未保存：请将其另存为数据文件 (*.utdata) 以保留。</translation>
    </message>
    <message>
        <source>Recording not saved</source>
        <translation>记录未保存</translation>
    </message>
    <message>
        <source>The recording was saved to %1 with the set-up it was recorded with. Changed after it stopped, and not part of it: %2.</source>
        <translation>记录已按其录制时的设置保存到 %1。停止后更改、不属于该记录的：%2。</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>记录已保存</translation>
    </message>
    <message>
        <source>Save cancelled</source>
        <translation>保存已取消</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 以及另外 %2 个</translation>
    </message>
    <message>
        <source>References A-Scan files imported limit (%1) is already reached.</source>
        <translation>已达到参考 A-Scan 文件的导入上限（%1）。</translation>
    </message>
    <message>
        <source>Import Reference A-Scan CSV File</source>
        <translation>导入参考 A-Scan CSV 文件</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported successfully, see A-Scan view properties panel.</source>
        <translation>参考 A-Scan 文件导入成功，请查看 A-Scan 视图的属性面板。</translation>
    </message>
    <message>
        <source>Reference A-Scan file imported, see A-Scan view properties panel. Rows taken: %1; rows dropped: %2 (lines %3).</source>
        <translation>参考 A 扫描文件已导入，请参见 A 扫描视图属性面板。采用的行：%1；丢弃的行：%2（行 %3）。</translation>
    </message>
    <message>
        <source>File %1 has no usable data row: nothing was imported.</source>
        <translation>文件 %1 没有可用的数据行：未导入任何内容。</translation>
    </message>
    <message>
        <source>Rows dropped: %1 (lines %2).</source>
        <translation>丢弃的行：%1（行 %2）。</translation>
    </message>
    <message>
        <source>File %1 cannot be opened. Only Orvane CSV Ref. A-Scan files can be imported.</source>
        <translation>无法打开文件 %1。只能导入 Orvane CSV 参考 A-Scan 文件。</translation>
    </message>
    <message>
        <source>Orvane files (*.utcfg *.utdata)</source>
        <translation>Orvane 文件 (*.utcfg *.utdata)</translation>
    </message>
    <message>
        <source>Config files (*.utcfg)</source>
        <translation>配置文件 (*.utcfg)</translation>
    </message>
    <message>
        <source>Session files (*.utsession)</source>
        <translation>会话文件 (*.utsession)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>File %1 not found.</source>
        <translation>找不到文件 %1。</translation>
    </message>
    <message>
        <source>File %1 or a file with the same name is already opened.</source>
        <translation>文件 %1 或同名文件已打开。</translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation>文件版本：%1</translation>
    </message>
    <message>
        <source>Cannot load %1 because it was made by a future version of the software</source>
        <translation>无法加载 %1，因为它是由更新版本的软件创建的</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>加载文件出错</translation>
    </message>
    <message>
        <source>This file was created using an earlier version of the software.
If you proceed, review your parameters carefully.</source>
        <translation>此文件是由较早版本的软件创建的。
如果继续，请仔细检查您的参数。</translation>
    </message>
    <message>
        <source>Error loading file, the configuration is invalid or corrupt.
Reason: %1</source>
        <translation>加载文件出错，配置无效或已损坏。
原因：%1</translation>
    </message>
    <message>
        <source>The file %1 opens for reading only: %2. Changes can be saved under another name with Save As.</source>
        <translation>文件 %1 以只读方式打开：%2。可用“另存为”以其他名称保存更改。</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>The file %1 is cut short at %2 bytes, inside its index: its %3 frames, all whole, are shown, and it opens for reading only.</source>
        <translation>文件 %1 在 %2 字节处中断，位于其索引内：已显示其全部完整的 %3 帧，且该文件仅以只读方式打开。</translation>
    </message>
    <message>
        <source>The file %1 is open for writing in another program. What is saved there or here replaces what the other saved.</source>
        <translation>文件 %1 已在另一个程序中以写入方式打开。在那里或这里保存的内容会替换另一方保存的内容。</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>加载文件出错：%1</translation>
    </message>
    <message>
        <source>the file %1 left the file list</source>
        <translation>文件 %1 已离开文件列表</translation>
    </message>
    <message>
        <source>This file contains acquisition data, but its configuration is invalid. Data analysis features will not be available. 

Reason: %1</source>
        <translation>此文件包含采集数据，但其配置无效。数据分析功能将不可用。

原因：%1</translation>
    </message>
    <message>
        <source>The recording was saved, but it cannot be replayed.
Reason: %1</source>
        <translation>记录已保存，但无法回放。
原因：%1</translation>
    </message>
    <message>
        <source>Unable to create file:
%1</source>
        <translation>无法创建文件：
%1</translation>
    </message>
    <message>
        <source>Error creating config file</source>
        <translation>创建配置文件出错</translation>
    </message>
    <message>
        <source>Select target product</source>
        <translation>选择目标产品</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>布局(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Rulers</source>
        <translation>标尺(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Grids</source>
        <translation>网格(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>报告(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>the session file %1 does not exist: it was moved, renamed or deleted.</source>
        <translation>会话文件 %1 不存在：它已被移动、重命名或删除。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a session file.</source>
        <translation>%1 是文件夹，不是会话文件。</translation>
    </message>
    <message>
        <source>the session file %1 cannot be read: %2.</source>
        <translation>无法读取会话文件 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot save empty session.</source>
        <translation>无法保存空会话。</translation>
    </message>
    <message>
        <source>Error saving session</source>
        <translation>保存会话出错</translation>
    </message>
    <message>
        <source>Cannot save session containing unsaved new files.</source>
        <translation>无法保存包含未保存新文件的会话。</translation>
    </message>
    <message>
        <source>Save session as...</source>
        <translation>会话另存为...</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否替换？</translation>
    </message>
    <message>
        <source>the window has no sheets</source>
        <translation>该窗口没有工作表</translation>
    </message>
    <message>
        <source>Error saving session: %1</source>
        <translation>保存会话出错：%1</translation>
    </message>
    <message>
        <source>Load session...</source>
        <translation>加载会话...</translation>
    </message>
    <message>
        <source>Error loading session: %1</source>
        <translation>加载会话出错：%1</translation>
    </message>
    <message>
        <source>Error loading session</source>
        <translation>加载会话出错</translation>
    </message>
    <message>
        <source>Error loading session: %1 is not a session file, or it was cut short.</source>
        <translation>加载会话出错：%1 不是会话文件，或已被截断。</translation>
    </message>
    <message>
        <source>This operation will close all existing files and sheets.  Do you want to continue?</source>
        <translation>此操作将关闭所有已打开的文件和工作表。是否继续？</translation>
    </message>
    <message>
        <source>Close Files?</source>
        <translation>关闭文件？</translation>
    </message>
    <message>
        <source>The following file could not be found, would you like to search at another location?

%1</source>
        <translation>找不到以下文件，是否在其他位置查找？

%1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Part &amp;Overlay</source>
        <translation>工件叠加(&amp;O)</translation>
    </message>
    <message>
        <source>Aspect-Ratio Mode</source>
        <translation>纵横比模式</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Accept Calibration</source>
        <translation>接受校准(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Angular</source>
        <translation>角度(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Axes</source>
        <translation>坐标轴(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Bottom Ruler</source>
        <translation>底部标尺(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Cartesian</source>
        <translation>笛卡尔(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Circular Ruler</source>
        <translation>圆形标尺(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Clear Calibration</source>
        <translation>清除校准(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close File</source>
        <translation>关闭文件(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Create Report...</source>
        <translation>创建报告(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;DAC Curve</source>
        <translation>DAC 曲线(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Delete Annotation</source>
        <translation>删除标注(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Delete Cursor</source>
        <translation>删除光标(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Delete this sheet</source>
        <translation>删除此工作表(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Dimensions</source>
        <translation>尺寸(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Dots Grid</source>
        <translation>点网格(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Elements</source>
        <translation>阵元(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Export Annotation table to CSV...</source>
        <translation>将标注表导出为 CSV(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Export Image...</source>
        <translation>导出图像(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>导出为 CSV(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Freehand</source>
        <translation>手绘(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Gate</source>
        <translation>闸门(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Horizontal Grid</source>
        <translation>水平网格(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Hyperbolic</source>
        <translation>双曲线(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Import Reference A-Scan...</source>
        <translation>导入参考 A-Scan(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Keep Aspect Ratio</source>
        <translation>保持纵横比(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Left Ruler</source>
        <translation>左侧标尺(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Link to...</source>
        <translation>链接到(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>锁定(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Measure</source>
        <translation>测量(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;New File</source>
        <translation>新建文件(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open File ...</source>
        <translation>打开文件(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Overlay</source>
        <translation>叠加(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Palettes...</source>
        <translation>调色板(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Part</source>
        <translation>工件(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>首选项(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>属性(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Recents Files</source>
        <translation>最近的文件(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>记录(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Rename this sheet</source>
        <translation>重命名此工作表(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Right Ruler</source>
        <translation>右侧标尺(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save Envelope To Ref. A-Scan</source>
        <translation>将包络保存为参考 A-Scan(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>保存文件(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save Reference A-Scan...</source>
        <translation>保存参考 A-Scan(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Scan Axis</source>
        <translation>扫查轴(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;TCG Curve</source>
        <translation>TCG 曲线(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Top Ruler</source>
        <translation>顶部标尺(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Unlink</source>
        <translation>取消链接(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Velocity Calibration</source>
        <translation>声速校准(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Vertical Grid</source>
        <translation>垂直网格(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Wedge</source>
        <translation>楔块(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Wire Mode</source>
        <translation>线框模式(&amp;W)</translation>
    </message>
    <message>
        <source>3D &amp;Options</source>
        <translation>3D 选项(&amp;O)</translation>
    </message>
    <message>
        <source>A&amp;ngular Box</source>
        <translation>角度框(&amp;N)</translation>
    </message>
    <message>
        <source>Add &amp;Annotation</source>
        <translation>添加标注(&amp;A)</translation>
    </message>
    <message>
        <source>Add &amp;Cursor</source>
        <translation>添加光标(&amp;C)</translation>
    </message>
    <message>
        <source>Add &amp;Horizontal Splitter</source>
        <translation>添加水平分隔条(&amp;H)</translation>
    </message>
    <message>
        <source>Add &amp;Vertical Splitter</source>
        <translation>添加垂直分隔条(&amp;V)</translation>
    </message>
    <message>
        <source>Add Curve &amp;Point</source>
        <translation>添加曲线点(&amp;P)</translation>
    </message>
    <message>
        <source>Add a &amp;new sheet</source>
        <translation>添加新工作表(&amp;N)</translation>
    </message>
    <message>
        <source>Annotations Columns...</source>
        <translation>标注列...</translation>
    </message>
    <message>
        <source>Cle&amp;ar this sheet</source>
        <translation>清空此工作表(&amp;A)</translation>
    </message>
    <message>
        <source>Clear &amp;history</source>
        <translation>清除历史(&amp;H)</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>清除历史</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>D&amp;GS Curve</source>
        <translation>DGS 曲线(&amp;G)</translation>
    </message>
    <message>
        <source>Defect Zone...</source>
        <translation>缺陷区...</translation>
    </message>
    <message>
        <source>Delete &amp;Area</source>
        <translation>删除区域(&amp;A)</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>删除...</translation>
    </message>
    <message>
        <source>Depth/Amplitude</source>
        <translation>深度/幅度</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>显示模式</translation>
    </message>
    <message>
        <source>Dupli&amp;cate this sheet</source>
        <translation>复制此工作表(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>E&amp;xit Point</source>
        <translation>出射点(&amp;X)</translation>
    </message>
    <message>
        <source>Extraction &amp;Box</source>
        <translation>提取框(&amp;B)</translation>
    </message>
    <message>
        <source>Frame &amp;Extractor</source>
        <translation>帧提取器(&amp;E)</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>暂停(&amp;A)</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>调色板</translation>
    </message>
    <message>
        <source>Palette position</source>
        <translation>调色板位置</translation>
    </message>
    <message>
        <source>Recent Sessions</source>
        <translation>最近的会话</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>重命名...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Save Session...</source>
        <translation>保存会话...</translation>
    </message>
    <message>
        <source>Save sheet...</source>
        <translation>保存工作表...</translation>
    </message>
    <message>
        <source>Select Target &amp;Product...</source>
        <translation>选择目标产品(&amp;P)...</translation>
    </message>
    <message>
        <source>Skips</source>
        <translation>跨距</translation>
    </message>
    <message>
        <source>Toggle Background</source>
        <translation>切换背景</translation>
    </message>
    <message>
        <source>Toggle Units (mm/in)</source>
        <translation>切换单位 (mm/in)</translation>
    </message>
    <message>
        <source>Triggered By</source>
        <translation>触发方式</translation>
    </message>
    <message>
        <source>W&amp;indow</source>
        <translation>窗口(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
</context>
<context>
    <name>EpAboutDialog</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>EpChildSheet</name>
    <message>
        <source>Unable to load layout: The file %1 no longer exists.</source>
        <translation>无法加载布局：文件 %1 已不存在。</translation>
    </message>
    <message>
        <source>Unable to load layout</source>
        <translation>无法加载布局</translation>
    </message>
</context>
<context>
    <name>File Handling Error</name>
    <message>
        <source>Version mismatch for %1 (loading: v%2, current: v%3)</source>
        <translation>%1 版本不匹配（加载：v%2，当前：v%3）</translation>
    </message>
    <message>
        <source>the file is cut short at %1 of at least %2 bytes; the index of its frames, at its end, is lost, so no frame can be shown</source>
        <translation>文件在 %1 字节处中断（至少应有 %2 字节）；位于文件末尾的帧索引已丢失，因此无法显示任何帧</translation>
    </message>
    <message>
        <source>Storage file "%1" Error: %2</source>
        <translation>存储文件“%1”错误：%2</translation>
    </message>
    <message>
        <source>Trying to set file path (%1) on an already open file (%2)</source>
        <translation>试图为已打开的文件（%2）设置文件路径（%1）</translation>
    </message>
    <message>
        <source>Trying to open an already open file (%2)</source>
        <translation>试图打开已打开的文件（%2）</translation>
    </message>
    <message>
        <source>Failed to open storage (no-create mode)</source>
        <translation>无法打开存储（不创建模式）</translation>
    </message>
    <message>
        <source>Failed to open storage (%1)</source>
        <translation>无法打开存储（%1）</translation>
    </message>
    <message>
        <source>file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>Invalid or corrupt file</source>
        <translation>文件无效或已损坏</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>not an Echoplan file</source>
        <translation>不是 Echoplan 文件</translation>
    </message>
    <message>
        <source>the header of an old-format file gives version %1; old-format files have version 1 or 2</source>
        <translation>旧格式文件的文件头给出版本 %1；旧格式文件的版本为 1 或 2</translation>
    </message>
    <message>
        <source>File version is from a future release of software</source>
        <translation>文件版本来自软件的未来版本</translation>
    </message>
    <message>
        <source>unsupported compression format: %1</source>
        <translation>不支持的压缩格式：%1</translation>
    </message>
    <message>
        <source>the file is cut short at %1 bytes, inside its index, before the size of its frames: no frame can be shown</source>
        <translation>文件在 %1 字节处中断，位于其索引内、帧大小之前：无法显示任何帧</translation>
    </message>
    <message>
        <source>Could not write file: %1</source>
        <translation>无法写入文件：%1</translation>
    </message>
    <message>
        <source>the value "%1" cannot be stored</source>
        <translation>无法存储值“%1”</translation>
    </message>
    <message>
        <source>storage is not open</source>
        <translation>存储未打开</translation>
    </message>
    <message>
        <source>the file was cut short at %1 bytes while it was open: the frames past that are gone</source>
        <translation>文件在打开期间被截断为 %1 字节：此后的帧已丢失</translation>
    </message>
    <message>
        <source>Cannot read frame %1, storage is closed</source>
        <translation>无法读取帧 %1，存储已关闭</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is closed</source>
        <translation>无法写入帧 %1，存储已关闭</translation>
    </message>
    <message>
        <source>Cannot write frame %1, storage is read-only</source>
        <translation>无法写入帧 %1，存储为只读</translation>
    </message>
    <message>
        <source>Could not write frame: %1</source>
        <translation>无法写入帧：%1</translation>
    </message>
    <message>
        <source>the frame is empty</source>
        <translation>该帧为空</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, more than a container holds</source>
        <translation>该帧有 %1 字节，超过容器所能容纳的大小</translation>
    </message>
    <message>
        <source>the frame has %1 bytes, the container's frames have %2</source>
        <translation>该帧有 %1 字节，而容器的帧有 %2 字节</translation>
    </message>
    <message>
        <source>the frame's stored position lies outside the frame area</source>
        <translation>帧的存储位置位于帧区域之外</translation>
    </message>
    <message>
        <source>Cannot read value (key:%1), storage is closed</source>
        <translation>无法读取值（键：%1），存储已关闭</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is closed</source>
        <translation>无法写入值（键：%1），存储已关闭</translation>
    </message>
    <message>
        <source>Cannot write value (key:%1), storage is read-only</source>
        <translation>无法写入值（键：%1），存储为只读</translation>
    </message>
    <message>
        <source>Cannot begin a journal, storage is not open for writing</source>
        <translation>无法开始日志，存储未以写入方式打开</translation>
    </message>
    <message>
        <source>Cannot begin a journal on a container that holds frames</source>
        <translation>无法在包含帧的容器上开始日志</translation>
    </message>
    <message>
        <source>The file is too large to be read (%1 bytes)</source>
        <translation>文件太大，无法读取（%1 字节）</translation>
    </message>
    <message>
        <source>The file was cut short while it was read, at %1 of %2 bytes</source>
        <translation>文件在读取时被截短，位于 %2 字节中的第 %1 字节</translation>
    </message>
    <message>
        <source>Not enough memory to read the file</source>
        <translation>内存不足，无法读取文件</translation>
    </message>
    <message>
        <source>The recording was interrupted before its first frames reached the disk</source>
        <translation>记录在其最初的帧写入磁盘之前被中断</translation>
    </message>
    <message>
        <source>No frame of the recording could be recovered</source>
        <translation>未能恢复记录的任何帧</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message>
        <source>no permission to write there</source>
        <translation>没有在该位置写入的权限</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘为只读</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>文件夹不存在</translation>
    </message>
</context>
<context>
    <name>HelpDisplayDock</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>This item has no help page.</source>
        <translation>此项没有帮助页面。</translation>
    </message>
</context>
<context>
    <name>HelpPageCatalogue</name>
    <message>
        <source>Choices: %1</source>
        <translation>可选值：%1</translation>
    </message>
    <message>
        <source>Limits: %1 to %2</source>
        <translation>范围：%1 至 %2</translation>
    </message>
    <message>
        <source>Limits: at least %1</source>
        <translation>范围：至少 %1</translation>
    </message>
    <message>
        <source>Limits: at most %1</source>
        <translation>范围：至多 %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>单位：%1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
</context>
<context>
    <name>HighPrf</name>
    <message>
        <source>PRF above %1 Hz may cause phantom echoes.</source>
        <translation>PRF 高于 %1 Hz 可能产生幻影回波。</translation>
    </message>
</context>
<context>
    <name>HighScanPower</name>
    <message>
        <source>Power consumption above usual, expect shorter battery autonomy. Tip: Try lowering scan PRFs, max frame rate, or shortening inspection distances (start + range paths).</source>
        <translation>功耗高于正常值，电池续航时间将缩短。提示：尝试降低扫查 PRF、最大帧率，或缩短检测距离（起始 + 范围声程）。</translation>
    </message>
</context>
<context>
    <name>HighVoltage</name>
    <message>
        <source>Constantly using voltage &gt; 200V may cause premature probe wear, especially for high freq. probes.</source>
        <translation>持续使用 &gt; 200V 的电压可能导致探头过早磨损，尤其是高频探头。</translation>
    </message>
</context>
<context>
    <name>Inspection</name>
    <message>
        <source>%1: the acquisition time of this scan is undefined</source>
        <translation>%1：此扫查的采集时间未定义</translation>
    </message>
    <message>
        <source>The scan axis step is not a finite length</source>
        <translation>扫查轴步距不是有限长度</translation>
    </message>
</context>
<context>
    <name>Inspection::RecordingDeviceReady</name>
    <message>
        <source>The recording folder %1 is read-only.</source>
        <translation>记录文件夹 %1 为只读。</translation>
    </message>
    <message>
        <source>The recording device doesn't have enough free space to continue.</source>
        <translation>记录设备没有足够的可用空间继续记录。</translation>
    </message>
</context>
<context>
    <name>Inspection::ScanQty</name>
    <message>
        <source>Choose the number of simultaneous scans desired. The maximum number of scans is %1.</source>
        <translation>选择所需的同时扫查数。最大扫查数为 %1。</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltageMono</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for mono element scans.</source>
        <translation>调节单晶扫查的方波激励电压。</translation>
    </message>
    <message>
        <source>Voltage Mono</source>
        <translation>单晶电压</translation>
    </message>
</context>
<context>
    <name>Inspection::VoltagePA</name>
    <message>
        <source>Adjusts the voltage of square-wave pulsing for phased-array scans.</source>
        <translation>调节相控阵扫查的方波激励电压。</translation>
    </message>
    <message>
        <source>Voltage Phased Ar.</source>
        <translation>相控阵电压</translation>
    </message>
    <message>
        <source>Voltage Phased Array</source>
        <translation>相控阵电压</translation>
    </message>
</context>
<context>
    <name>InspectionBox</name>
    <message>
        <source>Units:mm</source>
        <translation>单位：mm</translation>
    </message>
    <message>
        <source>Units:in</source>
        <translation>单位：in</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D 视图</translation>
    </message>
    <message>
        <source>Part Datum</source>
        <translation>工件基准</translation>
    </message>
    <message>
        <source>Wedge Ref</source>
        <translation>楔块参考</translation>
    </message>
    <message>
        <source>Grp Ref</source>
        <translation>组参考</translation>
    </message>
    <message>
        <source>WEDGE View</source>
        <translation>楔块视图</translation>
    </message>
    <message>
        <source>PROBE View</source>
        <translation>探头视图</translation>
    </message>
    <message>
        <source>PART View</source>
        <translation>工件视图</translation>
    </message>
    <message>
        <source>PLAN View</source>
        <translation>平面视图</translation>
    </message>
    <message>
        <source>R: Radius</source>
        <translation>R：半径</translation>
    </message>
</context>
<context>
    <name>InterfaceTriggering</name>
    <message>
        <source>Recommend against using Interface Triggering with Beam Steering, low Focal Distance or Angular wedges.</source>
        <translation>不建议在使用波束偏转、较小聚焦距离或角度楔块时使用界面触发。</translation>
    </message>
    <message>
        <source>Beam steering is not recommended while using Interface triggering.</source>
        <translation>使用界面触发时不建议进行波束偏转。</translation>
    </message>
    <message>
        <source>Focus may not be precise while using Interface triggering, we recommend a high focus distance.</source>
        <translation>使用界面触发时聚焦可能不准确，建议使用较大的聚焦距离。</translation>
    </message>
    <message>
        <source>Using an angular wedge is not recommended when Interface triggering is enabled.</source>
        <translation>启用界面触发时不建议使用角度楔块。</translation>
    </message>
</context>
<context>
    <name>LScan::Angle</name>
    <message>
        <source>L-Scan angle</source>
        <translation>L-Scan 角度</translation>
    </message>
    <message>
        <source> (When only 1 element is used, no beam stearing is possible.)</source>
        <translation> （只使用 1 个阵元时无法进行波束偏转。）</translation>
    </message>
</context>
<context>
    <name>LayoutContainerView3D</name>
    <message>
        <source> View 3D </source>
        <translation> 3D 视图 </translation>
    </message>
</context>
<context>
    <name>LayoutContainerViewData2D</name>
    <message>
        <source> View Data 2D </source>
        <translation> 2D 数据视图 </translation>
    </message>
    <message>
        <source>Unable to add the curve</source>
        <translation>无法添加曲线</translation>
    </message>
    <message>
        <source>Unable to add a curve point</source>
        <translation>无法添加曲线点</translation>
    </message>
    <message>
        <source>Add Curve Point</source>
        <translation>添加曲线点</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>已达到光标的最大数量。</translation>
    </message>
    <message>
        <source>Unable to add cursor</source>
        <translation>无法添加光标</translation>
    </message>
    <message>
        <source>The velocity is now %1 m/s.</source>
        <translation>声速现为 %1 m/s。</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>声速校准</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>楔块延时校准</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>灵敏度校准</translation>
    </message>
    <message>
        <source>Calibrate the velocity on an A-scan of this scan: place its two gates on the echoes of the two reference reflectors given on the Scan page (Velocity Calibration), then click its Vel indicator or choose Velocity Calibration in its Add Cursor menu.</source>
        <translation>在此扫查的 A-Scan 上校准声速：将其两个闸门放在扫查页面（声速校准）中给出的两个参考反射体的回波上，然后单击其 Vel 指示器，或在其“添加光标”菜单中选择“声速校准”。</translation>
    </message>
    <message>
        <source>Sizing curves are built on an A-scan of this scan: add the curve there (Add Cursor).</source>
        <translation>定量曲线建立在此扫查的 A-Scan 上：请在那里添加曲线（添加光标）。</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>定量曲线</translation>
    </message>
    <message>
        <source>The wedge delay calibration is measured in the Wedge Delay Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Wedge Delay Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>楔块延时校准在“校准”布局的“楔块延时曲线”视图中测量：在扫查页面（楔块延时校准）设置其参考和区域，将探头移到参考反射体上方，然后在该视图的“添加光标”菜单中选择“接受校准”。</translation>
    </message>
    <message>
        <source>The sensitivity calibration is measured in the Sensitivity Curve view of the "Calibration" layout: set its reference and zone on the Scan page (Sensitivity Calibration), move the probe over the reference reflector, then choose Accept Calibration in that view's Add Cursor menu.</source>
        <translation>灵敏度校准在“校准”布局的“灵敏度曲线”视图中测量：在扫查页面（灵敏度校准）设置其参考和区域，将探头移到参考反射体上方，然后在该视图的“添加光标”菜单中选择“接受校准”。</translation>
    </message>
    <message>
        <source>1 view is extracted from this view. The extracted view will be closed at the same time. Do you want to continue?</source>
        <translation>有 1 个视图是从此视图中提取的。提取的视图将同时关闭。是否继续？</translation>
    </message>
    <message numerus="yes">
        <source>%n views are extracted from this view. The extracted views will be closed at the same time. Do you want to continue?</source>
        <comment>To translator: write every plural form your language has.</comment>
        <translation><numerusform>有 %n 个视图是从此视图中提取的。提取的视图将同时关闭。是否继续？</numerusform></translation>
    </message>
    <message>
        <source>Closing view</source>
        <translation>正在关闭视图</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors. Extract the view from an existing cursor or delete an unused cursor.</source>
        <translation>已达到光标的最大数量。请从现有光标提取视图，或删除一个未使用的光标。</translation>
    </message>
    <message>
        <source>Can't create cursor for extraction, too many cursors!</source>
        <translation>无法创建用于提取的光标，光标过多！</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>导出图像</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>保存为 CSV 文件</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>包络</translation>
    </message>
    <message>
        <source>Envelope Minimum</source>
        <translation>包络最小值</translation>
    </message>
    <message>
        <source>The envelope holds no data yet.</source>
        <translation>包络中尚无数据。</translation>
    </message>
    <message>
        <source>Extract From -- new cursor</source>
        <translation>提取自 -- 新光标</translation>
    </message>
    <message>
        <source>Extract From -- current cursor</source>
        <translation>提取自 -- 当前光标</translation>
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
        <translation>顶视图</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>合并顶视图</translation>
    </message>
    <message>
        <source>End View</source>
        <translation>端视图</translation>
    </message>
    <message>
        <source>C-Scan</source>
        <translation>C-Scan</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>厚度 B-Scan</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>合并 C-Scan</translation>
    </message>
    <message>
        <source>&amp;Quick Properties</source>
        <translation>快速属性(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>LayoutFrame</name>
    <message>
        <source>No view</source>
        <translation>无视图</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新建文件</translation>
    </message>
</context>
<context>
    <name>LayoutItemDefault</name>
    <message>
        <source>Drag-and-drop view here ...</source>
        <translation>将视图拖放到此处...</translation>
    </message>
</context>
<context>
    <name>LayoutItemMeasurement</name>
    <message>
        <source>Add Measurement</source>
        <translation>添加测量</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>测量</translation>
    </message>
</context>
<context>
    <name>LayoutItemSummary</name>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>焊缝</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>编码器</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>探头</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫查</translation>
    </message>
    <message>
        <source>Probe / Wedge %1</source>
        <translation>探头/楔块 %1</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>扫查 %1</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>探头 %1</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>%1 per frame</source>
        <translation>每帧 %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>日期：%1</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>工件</translation>
    </message>
    <message>
        <source>Velocity ( %1: %2, %3: %4 )</source>
        <translation>声速 ( %1: %2, %3: %4 )</translation>
    </message>
    <message>
        <source>LW</source>
        <translation>纵波</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>横波</translation>
    </message>
    <message>
        <source>%1D Encoded</source>
        <translation>%1D 编码</translation>
    </message>
    <message>
        <source>%1D Encoded ( Expected File Size : %2 )</source>
        <translation>%1D 编码 ( 预计文件大小：%2 )</translation>
    </message>
    <message>
        <source>Probe / Wedge</source>
        <translation>探头/楔块</translation>
    </message>
    <message>
        <source>Probe %1 ( 1D, %2 Elements, %3 )</source>
        <translation>探头 %1 ( 1D，%2 个阵元，%3 )</translation>
    </message>
    <message>
        <source>Probe %1 ( 2D, %2x%3 Elements, %4 )</source>
        <translation>探头 %1 ( 2D，%2x%3 个阵元，%4 )</translation>
    </message>
    <message>
        <source>Probe %1 ( %2, %3 )</source>
        <translation>探头 %1 ( %2, %3 )</translation>
    </message>
    <message>
        <source>Model ( %1 )</source>
        <translation>型号 ( %1 )</translation>
    </message>
    <message>
        <source>Error : %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>Wedge %1 ( Flat, %2 )</source>
        <translation>楔块 %1 ( 平面，%2 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4, %5 %6 )</source>
        <translation>楔块 %1 ( 角度，%2，%3 %4，%5 %6 )</translation>
    </message>
    <message>
        <source>Wedge %1 ( Angular, %2, %3 %4 )</source>
        <translation>楔块 %1 ( 角度，%2，%3 %4 )</translation>
    </message>
    <message>
        <source>No Wedge</source>
        <translation>无楔块</translation>
    </message>
    <message>
        <source>Path ( Start %1, Range %2, %3 )</source>
        <translation>声程 ( 起始 %1，范围 %2，%3 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %3, %2 %4 )</source>
        <translation>扫查 %1 ( %3, %2 %4 )</translation>
    </message>
    <message>
        <source>Angle ( Start %1, Stop %2, Resolution %3 )</source>
        <translation>角度 ( 起始 %1，终止 %2，分辨率 %3 )</translation>
    </message>
    <message>
        <source>Elements Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>所用阵元 ( 发射 %1-%2，接收 %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2, %3 )</source>
        <translation>扫查 %1 ( %2, %3 )</translation>
    </message>
    <message>
        <source>Angle ( Angle %1, %2 )</source>
        <translation>角度 ( 角度 %1，%2 )</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>双倍分辨率</translation>
    </message>
    <message>
        <source>Standard Resolution</source>
        <translation>标准分辨率</translation>
    </message>
    <message>
        <source>Element Used ( TX %1-%2, RX %3-%4 )</source>
        <translation>所用阵元 ( 发射 %1-%2，接收 %3-%4 )</translation>
    </message>
    <message>
        <source>Scan %1 ( %2 )</source>
        <translation>扫查 %1 ( %2 )</translation>
    </message>
</context>
<context>
    <name>Leaf</name>
    <message>
        <source>available choices don't include "%1"</source>
        <translation>可选值不包括“%1”</translation>
    </message>
    <message>
        <source>"%1" is not a valid selection</source>
        <translation>“%1”不是有效的选择</translation>
    </message>
    <message>
        <source>item "%1" not found on %2</source>
        <translation>在 %2 中找不到项目“%1”</translation>
    </message>
    <message>
        <source>%1: "%2" is an invalid value</source>
        <translation>%1：“%2”是无效值</translation>
    </message>
    <message>
        <source>%1: "%2" is out of range (min:"%3", max:"%4")</source>
        <translation>%1：“%2”超出范围（最小：“%3”，最大：“%4”）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>LongWork</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MainTabWidget</name>
    <message>
        <source>Sheet %1</source>
        <translation>工作表 %1</translation>
    </message>
    <message>
        <source>Rename sheet</source>
        <translation>重命名工作表</translation>
    </message>
    <message>
        <source>Enter the new name:</source>
        <translation>输入新名称:</translation>
    </message>
    <message>
        <source>Do you really want to clear sheet "%1" ?</source>
        <translation>是否确实要清空工作表“%1”？</translation>
    </message>
    <message>
        <source>Do you really want to delete sheet "%1" ?</source>
        <translation>是否确实要删除工作表“%1”？</translation>
    </message>
    <message>
        <source>Error copying sheet: %1</source>
        <translation>复制工作表出错：%1</translation>
    </message>
    <message>
        <source>Error copying sheet</source>
        <translation>复制工作表出错</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>不允许此操作</translation>
    </message>
    <message>
        <source>Cannot save empty layout.</source>
        <translation>无法保存空布局。</translation>
    </message>
    <message>
        <source>This layout could not be saved because it contains views extracted from multiple files.  To save your current session, use "File-&gt;Save Session" instead.</source>
        <translation>无法保存此布局，因为它包含从多个文件中提取的视图。要保存当前会话，请改用“文件-&gt;保存会话”。</translation>
    </message>
    <message>
        <source>Cannot save config layout.</source>
        <translation>无法保存配置布局。</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>不支持此操作</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>保存布局</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>保存布局时出错：
</translation>
    </message>
    <message>
        <source>Could not create directory %1.</source>
        <translation>无法创建目录 %1。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>Menu_Category</name>
    <message>
        <source>Report Info</source>
        <translation>报告信息</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>报告设置</translation>
    </message>
    <message>
        <source>Hardware Settings</source>
        <translation>硬件设置</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>GPIO/Trundler</source>
        <translation>GPIO/小车</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>扫查轴</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>步进轴</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Identifiers</source>
        <translation>标识</translation>
    </message>
    <message>
        <source>Weld Geometry</source>
        <translation>焊缝几何</translation>
    </message>
    <message>
        <source>Calibration Block</source>
        <translation>校准试块</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Adv. Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Acquisition Area</source>
        <translation>采集区域</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>聚焦</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>发射</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Probe Connect</source>
        <translation>探头连接</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>阵元</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>Straightening</source>
        <translation>拉直</translation>
    </message>
    <message>
        <source>LW Removal</source>
        <translation>直通波去除</translation>
    </message>
    <message>
        <source>DGS Options</source>
        <translation>DGS 选项</translation>
    </message>
    <message>
        <source>DAC Options</source>
        <translation>DAC 选项</translation>
    </message>
    <message>
        <source>Sizing Curves</source>
        <translation>定量曲线</translation>
    </message>
    <message>
        <source>Velocity Calibration</source>
        <translation>声速校准</translation>
    </message>
    <message>
        <source>Wedge Delay Calibration</source>
        <translation>楔块延时校准</translation>
    </message>
    <message>
        <source>Sensitivity Calibration</source>
        <translation>灵敏度校准</translation>
    </message>
    <message>
        <source>Encoding Area</source>
        <translation>编码区域</translation>
    </message>
    <message>
        <source>Probe/Wedge %1</source>
        <translation>探头/楔块 %1</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Data Extraction</source>
        <translation>数据提取</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>Rulers &amp; Grids</source>
        <translation>标尺和网格</translation>
    </message>
    <message>
        <source>Palette Properties</source>
        <translation>调色板属性</translation>
    </message>
    <message>
        <source>Scroll &amp; Zoom</source>
        <translation>滚动和缩放</translation>
    </message>
    <message>
        <source>Graph Options</source>
        <translation>图形选项</translation>
    </message>
    <message>
        <source>Beams</source>
        <translation>波束</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>参考 A-Scan</translation>
    </message>
</context>
<context>
    <name>ModelSortFilter</name>
    <message>
        <source>Category: %1</source>
        <translation>类别：%1</translation>
    </message>
</context>
<context>
    <name>NonDefaultAcqFreq</name>
    <message>
        <source>%1 is the recommended acquisition frequency for this probe.</source>
        <translation>%1 是此探头的推荐采集频率。</translation>
    </message>
</context>
<context>
    <name>PaletteColor</name>
    <message>
        <source>Enter the position</source>
        <translation>输入位置</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置:</translation>
    </message>
</context>
<context>
    <name>PaletteRuler</name>
    <message>
        <source>&amp;Shrink</source>
        <translation>缩小(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Expand</source>
        <translation>扩展(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Palette Editor</source>
        <translation>调色板编辑器(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>属性(&amp;P)</translation>
    </message>
</context>
<context>
    <name>PalettesDialogPrivate</name>
    <message>
        <source>&amp;New Palette</source>
        <translation>新建调色板(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Import Palette</source>
        <translation>导入调色板(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Export Palette</source>
        <translation>导出调色板(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>New Palette</source>
        <translation>新建调色板</translation>
    </message>
    <message>
        <source>Can't save palette, error: %1</source>
        <translation>无法保存调色板，错误：%1</translation>
    </message>
    <message>
        <source>Palette '%1' saved as '%2'.</source>
        <translation>调色板“%1”已另存为“%2”。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Palette renamed to '%1'.</source>
        <translation>调色板已重命名为“%1”。</translation>
    </message>
    <message>
        <source>Save As New Palette</source>
        <translation>另存为新调色板</translation>
    </message>
    <message>
        <source>Palette name:</source>
        <translation>调色板名称:</translation>
    </message>
    <message>
        <source>Palette Editor</source>
        <translation>调色板编辑器</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Palette Name:</source>
        <translation>调色板名称:</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>重命名...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>比例:</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>无数据</translation>
    </message>
    <message>
        <source>No IFT</source>
        <translation>无 IFT</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>已滤波</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The palette has been modified.</source>
        <translation>调色板已修改。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存更改？</translation>
    </message>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>放弃更改(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Open Palette File</source>
        <translation>打开调色板文件</translation>
    </message>
    <message>
        <source>Xml Files (*.xml)</source>
        <translation>XML 文件 (*.xml)</translation>
    </message>
    <message>
        <source>Empty palette: Palette must have at least 2 color elements.</source>
        <translation>空调色板：调色板必须至少有 2 个颜色元素。</translation>
    </message>
    <message>
        <source>Palette file '%1' loaded.</source>
        <translation>已加载调色板文件“%1”。</translation>
    </message>
    <message>
        <source>Palette file '%1' could not be imported.</source>
        <translation>无法导入调色板文件“%1”。</translation>
    </message>
    <message>
        <source>Rename Palette</source>
        <translation>重命名调色板</translation>
    </message>
    <message>
        <source>Save Palette As</source>
        <translation>调色板另存为</translation>
    </message>
    <message>
        <source>Xml files (*.xml)</source>
        <translation>XML 文件 (*.xml)</translation>
    </message>
</context>
<context>
    <name>ParamDoc</name>
    <message>
        <source>Load XML file.</source>
        <translation>加载 XML 文件。</translation>
    </message>
    <message>
        <source>No Parameter file specified.</source>
        <translation>未指定参数文件。</translation>
    </message>
    <message>
        <source>Parameter file %1 doesn't exist.</source>
        <translation>参数文件 %1 不存在。</translation>
    </message>
    <message>
        <source>Entry %1 not a file.</source>
        <translation>条目 %1 不是文件。</translation>
    </message>
    <message>
        <source>Parameter file %1 is not readable.</source>
        <translation>参数文件 %1 不可读。</translation>
    </message>
    <message>
        <source>Parameter file %1 could not be opened.</source>
        <translation>无法打开参数文件 %1。</translation>
    </message>
    <message>
        <source>Parameter file %1 XML parsing error: %2 at %3:%4.</source>
        <translation>参数文件 %1 XML 解析错误：%2，位于 %3:%4。</translation>
    </message>
    <message>
        <source>Cannot save the parameter document: "%1" is not a valid XML element name (%2).</source>
        <translation>无法保存参数文档：“%1”不是有效的 XML 元素名称（%2）。</translation>
    </message>
    <message>
        <source>Save %1 to XML file.</source>
        <translation>将 %1 保存到 XML 文件。</translation>
    </message>
</context>
<context>
    <name>ParamItemDelegate</name>
    <message>
        <source>%1: %2 is out of range (min: %3, max: %4), limited to %5</source>
        <translation>%1：%2 超出范围（最小：%3，最大：%4），已限制为 %5</translation>
    </message>
</context>
<context>
    <name>ParamListView</name>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to replace it?</source>
        <translation>文件 %1 已存在。
是否替换？</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepth</name>
    <message>
        <source>Beam Inter</source>
        <translation>波束交点</translation>
    </message>
    <message>
        <source>Beam Intersection</source>
        <translation>波束交点</translation>
    </message>
    <message>
        <source>Beam intersection depth.</source>
        <translation>波束交点深度。</translation>
    </message>
</context>
<context>
    <name>Paremeter::BeamIntersectionDepthPct</name>
    <message>
        <source>Beam Inter Pct</source>
        <translation>波束交点 %</translation>
    </message>
    <message>
        <source>Beam Intersection Percentage</source>
        <translation>波束交点百分比</translation>
    </message>
    <message>
        <source>Beam intersection depth percentage.</source>
        <translation>波束交点深度百分比。</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>You need to restart the application to see these changes.</source>
        <translation>需要重新启动应用程序才能看到这些更改。</translation>
    </message>
</context>
<context>
    <name>ProbeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>加载文件</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>保存文件</translation>
    </message>
</context>
<context>
    <name>ProbesPinOverlap</name>
    <message>
        <source>Some PA probes are mapped to the same pins, adjust Probe First Element Pin #.</source>
        <translation>部分相控阵探头映射到了相同的引脚，请调整探头首阵元引脚号。</translation>
    </message>
</context>
<context>
    <name>Product</name>
    <message>
        <source>This product does not support Mono Element setups.</source>
        <translation>此产品不支持单晶设置。</translation>
    </message>
    <message>
        <source>This product does not support Phased Array setups.</source>
        <translation>此产品不支持相控阵设置。</translation>
    </message>
    <message>
        <source>Quantity of PA probes is over the limit of %1.</source>
        <translation>相控阵探头数量超过了 %1 的上限。</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element (incl. TOFD) probes is over the limit of %1.</source>
        <translation>单晶探头（含 TOFD）数量超过了 %1 的上限。</translation>
    </message>
    <message>
        <source>Quantity of probes is over the limit of %1.</source>
        <translation>探头数量超过了 %1 的上限。</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>View Properties</source>
        <translation>视图属性</translation>
    </message>
    <message>
        <source>Cursor Properties</source>
        <translation>光标属性</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Parse error at line %1, 
 column %2:
%3</source>
        <translation>第 %1 行解析错误，
 第 %2 列:
%3</translation>
    </message>
    <message>
        <source>Error writing to file %1:
%2</source>
        <translation>写入文件 %1 出错:
%2</translation>
    </message>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>元素嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2</source>
        <translation>无法打开文件 %1:
%2</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 File</source>
        <translation>%1 文件</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全是(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全否(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
</context>
<context>
    <name>RecordingDevice</name>
    <message>
        <source>Recording device is running low on disk space (%1 Mbytes available). Consider using another device.</source>
        <translation>记录设备磁盘空间不足（可用 %1 MB）。请考虑使用其他设备。</translation>
    </message>
</context>
<context>
    <name>RecordingRecovery</name>
    <message>
        <source>Unrecovered recordings</source>
        <translation>未恢复的记录</translation>
    </message>
    <message>
        <source>A recording was interrupted before it was saved:
%1

Recover it? It opens as a new data file with every frame up to its last checkpoint. If not, it is kept in "%2".</source>
        <translation>有一次记录在保存前中断:
%1

是否恢复？它将作为新数据文件打开，包含截至最后检查点的所有帧。否则，它将保留在“%2”中。</translation>
    </message>
    <message>
        <source>Recover recording</source>
        <translation>恢复记录</translation>
    </message>
    <message>
        <source>Recovering %1...</source>
        <translation>正在恢复 %1...</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered and stays where it is: %2</source>
        <translation>无法恢复记录 %1，它保留在原处：%2</translation>
    </message>
    <message>
        <source>The recording %1 could not be recovered. It is kept as %2.</source>
        <translation>无法恢复记录 %1。已保留为 %2。</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Create Report</source>
        <translation>创建报告</translation>
    </message>
    <message>
        <source>Report logo:</source>
        <translation>报告徽标:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Image files (*.png *.bmp *.jpg)</source>
        <translation>图像文件 (*.png *.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Could not import file %1: %2</source>
        <translation>无法导入文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>ReportMsg</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>BPL</source>
        <translation>BPL</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>幅度</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>波束</translation>
    </message>
    <message>
        <source>Scan Frame</source>
        <translation>扫查帧</translation>
    </message>
    <message>
        <source>Index Frame</source>
        <translation>步进帧</translation>
    </message>
    <message>
        <source>Scan Axis</source>
        <translation>扫查轴</translation>
    </message>
    <message>
        <source>Index Axis</source>
        <translation>步进轴</translation>
    </message>
    <message>
        <source>Cross (SD/Depth)</source>
        <translation>十字 (SD/深度)</translation>
    </message>
    <message>
        <source>Cross (SD/ScanDist)</source>
        <translation>十字 (SD/扫查距离)</translation>
    </message>
    <message>
        <source>Cross (Depth/ScanDist)</source>
        <translation>十字 (深度/扫查距离)</translation>
    </message>
    <message>
        <source>ERS</source>
        <translation>ERS</translation>
    </message>
    <message>
        <source>Ref Ampl</source>
        <translation>参考幅度</translation>
    </message>
    <message>
        <source>Ref dB</source>
        <translation>参考 dB</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>差值</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>[Top, Left]</source>
        <translation>[上, 左]</translation>
    </message>
    <message>
        <source>[Bot, Right]</source>
        <translation>[下, 右]</translation>
    </message>
    <message>
        <source>(Peak)</source>
        <translation>(峰值)</translation>
    </message>
    <message>
        <source>(Flank)</source>
        <translation>(前沿)</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>L: %1</source>
        <translation>L: %1</translation>
    </message>
    <message>
        <source>Delta (%1-%2)</source>
        <translation>差值 (%1-%2)</translation>
    </message>
    <message>
        <source>File Vers.</source>
        <translation>文件版本</translation>
    </message>
    <message>
        <source>Data File Vers.</source>
        <translation>数据文件版本</translation>
    </message>
    <message>
        <source>Inspection Date</source>
        <translation>检测日期</translation>
    </message>
    <message>
        <source>Legend :</source>
        <translation>图例 :</translation>
    </message>
    <message>
        <source>Abbrev.</source>
        <translation>缩写</translation>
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
        <translation>说明</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>声程长度</translation>
    </message>
    <message>
        <source>Surface Dist.</source>
        <translation>表面距离</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Scan </source>
        <translation>扫查 </translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> 光标</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Peak </source>
        <translation>峰值 </translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字</translation>
    </message>
    <message>
        <source>DLT(%1 %3, %2 %4)</source>
        <translation>DLT(%1 %3, %2 %4)</translation>
    </message>
    <message>
        <source>Software: %1</source>
        <translation>软件：%1</translation>
    </message>
    <message>
        <source>, Unit serial #: %1</source>
        <translation>，仪器序列号：%1</translation>
    </message>
    <message>
        <source>Inspection Report</source>
        <translation>检测报告</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>(End)</source>
        <translation>(结束)</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>扫查 %1</translation>
    </message>
    <message>
        <source>Signal Processing*</source>
        <translation>信号处理*</translation>
    </message>
    <message>
        <source>Gain, Ref</source>
        <translation>增益，参考</translation>
    </message>
    <message>
        <source>Start/Stop Path</source>
        <translation>起始/终止声程</translation>
    </message>
    <message>
        <source>Focal [Type, Dist]</source>
        <translation>聚焦 [类型, 距离]</translation>
    </message>
    <message>
        <source>Start/Stop Angle</source>
        <translation>起始/终止角度</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>聚焦距离</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Info %1</source>
        <translation>信息 %1</translation>
    </message>
    <message>
        <source>Encoder Info</source>
        <translation>编码器信息</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>工件</translation>
    </message>
    <message>
        <source>Warning Messages</source>
        <translation>警告消息</translation>
    </message>
    <message>
        <source>Probe %1</source>
        <translation>探头 %1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Encoder parameters</source>
        <translation>编码器参数</translation>
    </message>
    <message>
        <source>DGS Parameters</source>
        <translation>DGS 参数</translation>
    </message>
    <message>
        <source>Weld %1</source>
        <translation>焊缝 %1</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleRange</name>
    <message>
        <source>Zone Angle Range</source>
        <translation>区域角度范围</translation>
    </message>
    <message>
        <source>Calibration zone angle range.</source>
        <translation>校准区域的角度范围。</translation>
    </message>
</context>
<context>
    <name>SScan::CalibrationZoneAngleStart</name>
    <message>
        <source>Zone Angle Start</source>
        <translation>区域起始角度</translation>
    </message>
    <message>
        <source>Calibration zone starting angle.</source>
        <translation>校准区域的起始角度。</translation>
    </message>
</context>
<context>
    <name>Sampling</name>
    <message>
        <source>Suggesting sampling resolution between %1 and %2.</source>
        <translation>建议采样分辨率在 %1 与 %2 之间。</translation>
    </message>
    <message>
        <source>%1 samples/%3 may create large data files (sugg. under %2).</source>
        <translation>%1 采样点/%3 可能产生很大的数据文件（建议低于 %2）。</translation>
    </message>
    <message>
        <source>%1 samples/%3 is a low sampling resolution (sugg. above %2).</source>
        <translation>%1 采样点/%3 的采样分辨率较低（建议高于 %2）。</translation>
    </message>
</context>
<context>
    <name>SaveFilesDialog</name>
    <message>
        <source>Save Changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>The following files have unsaved changes.  Select files to save:</source>
        <translation>以下文件有未保存的更改。请选择要保存的文件:</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>&lt;New File&gt;</source>
        <translation>&lt;新文件&gt;</translation>
    </message>
    <message>
        <source>recovered, not yet saved</source>
        <translation>已恢复，尚未保存</translation>
    </message>
    <message>
        <source>The following files are not saved yet or have unsaved changes.  Select files to save:</source>
        <translation>以下文件尚未保存或有未保存的更改。请选择要保存的文件:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Save Selected</source>
        <translation>保存所选</translation>
    </message>
</context>
<context>
    <name>SaveLayoutDialog</name>
    <message>
        <source>Layout Properties</source>
        <translation>布局属性</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
</context>
<context>
    <name>SaveSessionDialog</name>
    <message>
        <source>Save Session...</source>
        <translation>保存会话...</translation>
    </message>
    <message>
        <source>Do not Save</source>
        <translation>不保存</translation>
    </message>
</context>
<context>
    <name>Scan::WaveMode</name>
    <message>
        <source>Using selected wave mode, given the current wedge (%1) and the part velocities, the refracted beam doesn't penetrate material.</source>
        <translation>使用所选波型时，按当前楔块（%1）和工件声速，折射波束无法进入材料。</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamRange</name>
    <message>
        <source>Zone Beam Range</source>
        <translation>区域波束范围</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneBeamStart</name>
    <message>
        <source>Zone Beam Start</source>
        <translation>区域起始波束</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserRange</name>
    <message>
        <source>Box Range Depth</source>
        <translation>框深度范围</translation>
    </message>
    <message>
        <source>Box Range Path</source>
        <translation>框声程范围</translation>
    </message>
</context>
<context>
    <name>ScanPA::CalibrationZoneUserStart</name>
    <message>
        <source>Box Start Depth</source>
        <translation>框起始深度</translation>
    </message>
    <message>
        <source>Box Start Path</source>
        <translation>框起始声程</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayCorrection</name>
    <message>
        <source>%1 of %2: FL %3 doesn't intersect</source>
        <translation>%1/%2：聚焦法则 %3 不相交</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayReference</name>
    <message>
        <source>Reference Path</source>
        <translation>参考声程</translation>
    </message>
</context>
<context>
    <name>ScanPA::WedgeDelayTolerance</name>
    <message>
        <source>Tolerance Path</source>
        <translation>声程容差</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Unable to load layout</source>
        <translation>无法加载布局</translation>
    </message>
    <message>
        <source>The layout has no sheet %1.</source>
        <translation>布局中没有工作表 %1。</translation>
    </message>
    <message>
        <source>Unable to load layout: Would create too many views.</source>
        <translation>无法加载布局：将创建过多视图。</translation>
    </message>
    <message>
        <source>Unable to load layout: It was made for other scans than those of this file.</source>
        <translation>无法加载布局：该布局是为与此文件不同的扫查创建的。</translation>
    </message>
    <message>
        <source>Configuration details</source>
        <translation>配置详情</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Data Options</source>
        <translation>数据选项</translation>
    </message>
    <message>
        <source>Can generate large files</source>
        <translation>可能产生大文件</translation>
    </message>
    <message>
        <source>Data Format:</source>
        <translation>数据格式:</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>幅度</translation>
    </message>
    <message>
        <source>Raw Data</source>
        <translation>原始数据</translation>
    </message>
    <message>
        <source>Scan(s):</source>
        <translation>扫查:</translation>
    </message>
    <message>
        <source>All scan(s)</source>
        <translation>所有扫查</translation>
    </message>
    <message>
        <source>Frame from:</source>
        <translation>帧 从:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>到:</translation>
    </message>
    <message>
        <source>FL from:</source>
        <translation>聚焦法则 从:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export CSV to...</source>
        <translation>导出 CSV 到...</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Error creating report file.</source>
        <translation>创建报告文件出错。</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Save report as...</source>
        <translation>报告另存为...</translation>
    </message>
    <message>
        <source>Report files (*.pdf)</source>
        <translation>报告文件 (*.pdf)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否替换？</translation>
    </message>
    <message>
        <source>In Progress... Please wait...</source>
        <translation>正在处理... 请稍候...</translation>
    </message>
</context>
<context>
    <name>SheetTabsPlaceholder</name>
    <message>
        <source>Sheet %1</source>
        <translation>工作表 %1</translation>
    </message>
</context>
<context>
    <name>SizingCurveCommands</name>
    <message>
        <source>No sizing curve of this kind.</source>
        <translation>没有此类定量曲线。</translation>
    </message>
    <message>
        <source>This sizing curve needs a fully rectified signal: set the scan's rectification to Full.</source>
        <translation>此定量曲线需要全波检波信号：请将扫查的检波方式设为“全波”。</translation>
    </message>
    <message>
        <source>The scan refused this sizing curve.</source>
        <translation>扫查拒绝了此定量曲线。</translation>
    </message>
    <message>
        <source>You have reached the maximum number of cursors.</source>
        <translation>已达到光标的最大数量。</translation>
    </message>
    <message>
        <source>Add a DAC, DGS or TCG curve to the A-scan first (Add Cursor).</source>
        <translation>请先在 A-Scan 上添加 DAC、DGS 或 TCG 曲线（添加光标）。</translation>
    </message>
    <message>
        <source>The echo in the reference gate already had a point on the curve: that point was measured again. Move the reference gate to the next echo to add a point.</source>
        <translation>参考闸门中的回波在曲线上已有一个点：已重新测量该点。请将参考闸门移到下一个回波以添加点。</translation>
    </message>
</context>
<context>
    <name>UtDataFileReader</name>
    <message>
        <source>A frame of the file cannot be read.
%1</source>
        <translation>无法读取文件的一帧。
%1</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>读取错误</translation>
    </message>
</context>
<context>
    <name>VelocityCalibration</name>
    <message>
        <source>%1 moved with the velocity from start %2, width %3 to start %4, width %5.</source>
        <translation>%1 随声速移动：起点 %2、宽度 %3 变为起点 %4、宽度 %5。</translation>
    </message>
    <message>
        <source>Its end passed the end of the range (%1) and was cut at %2.</source>
        <translation>其终点超出了范围终点（%1），已截至 %2。</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no view.</source>
        <translation>无法校准声速：没有视图。</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the A-scan needs two gates, one on the echo of each reference reflector.</source>
        <translation>无法校准声速：A-Scan 需要两个闸门，每个参考反射体的回波上各一个。</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: no echo was detected in gate %1.</source>
        <translation>无法校准声速：在闸门 %1 中未检测到回波。</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the echoes give %1 mm/µs, which no material has. Check the gates and the reference reflectors.</source>
        <translation>无法校准声速：回波给出的声速为 %1 mm/µs，没有任何材料具有此声速。请检查闸门和参考反射体。</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: %1</source>
        <translation>无法校准声速：%1</translation>
    </message>
    <message>
        <source>Unable to calibrate the velocity: the configuration refused %1 mm/µs.</source>
        <translation>无法校准声速：配置拒绝了 %1 mm/µs。</translation>
    </message>
    <message>
        <source>The gates could not be checked against the end of the range: %1</source>
        <translation>无法对照范围终点检查闸门：%1</translation>
    </message>
</context>
<context>
    <name>View2dData::MasterCursor</name>
    <message>
        <source>Data Gate</source>
        <translation>数据闸门</translation>
    </message>
    <message>
        <source>Gate used for data extraction.</source>
        <translation>用于数据提取的闸门。</translation>
    </message>
</context>
<context>
    <name>View2dData::ReferenceCursor</name>
    <message>
        <source>Reference Gate</source>
        <translation>参考闸门</translation>
    </message>
    <message>
        <source>Gate to use for reference extraction.</source>
        <translation>用于参考提取的闸门。</translation>
    </message>
</context>
<context>
    <name>ViewsAndExtractionsTreeView</name>
    <message>
        <source>Rename Layout</source>
        <translation>重命名布局</translation>
    </message>
    <message>
        <source>Error while saving layout:
</source>
        <translation>保存布局时出错：
</translation>
    </message>
    <message>
        <source>Do you really want to delete layout "%1" ?</source>
        <translation>是否确实要删除布局“%1”？</translation>
    </message>
    <message>
        <source>Could not delete file %1</source>
        <translation>无法删除文件 %1</translation>
    </message>
</context>
<context>
    <name>WedgeParamListView</name>
    <message>
        <source>Load file</source>
        <translation>加载文件</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>保存文件</translation>
    </message>
</context>
<context>
    <name>WedgePosition::MasterProbeName</name>
    <message>
        <source>The probe to follow.</source>
        <translation>要跟随的探头。</translation>
    </message>
</context>
<context>
    <name>YCurveCursorSizing</name>
    <message>
        <source>The echo against the curve at the reference gain, compensated for the gain above it. With reference correction off the curve is drawn at the reference gain.</source>
        <translation>回波相对于参考增益下的曲线，已按高出参考的增益补偿。关闭参考校正时，曲线按参考增益绘制。</translation>
    </message>
</context>
<context>
    <name>YCurveCursorTcg</name>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <source>Unable to add TCG point, no reference gate found.</source>
        <translation>无法添加 TCG 点，未找到参考闸门。</translation>
    </message>
    <message>
        <source>Unable to add TCG point, no peak was detected in the reference gate %1.</source>
        <translation>无法添加 TCG 点，参考闸门 %1 中未检测到峰值。</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the previous point is still being acquired.</source>
        <translation>无法添加 TCG 点，上一个点仍在采集中。</translation>
    </message>
    <message>
        <source>Unable to add TCG point, the scan keeps no TCG curve for this beam.</source>
        <translation>无法添加 TCG 点，该扫查没有为此波束保留 TCG 曲线。</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbar</name>
    <message>
        <source>New File</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>YInstrumentToolbarWidget</name>
    <message>
        <source>Views</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>工件</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>探头</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>楔块</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫查</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>编码器</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>测量</translation>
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
        <translation>S/A/顶视图</translation>
    </message>
    <message>
        <source>A/TOFD</source>
        <translation>A/TOFD</translation>
    </message>
    <message>
        <source>3D/Summary</source>
        <translation>3D/摘要</translation>
    </message>
    <message>
        <source>S/A/D</source>
        <translation>S/A/D</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>A/C</source>
        <translation>A/C</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>S/Merged</source>
        <translation>S/合并</translation>
    </message>
    <message>
        <source>S/Merged Top</source>
        <translation>S/合并顶视图</translation>
    </message>
    <message>
        <source>A sectorial view and an A-scan for each phased-array scan, an A-scan for each conventional scan and a TOFD view for each TOFD scan.</source>
        <translation>每个相控阵扫查一个扇扫视图和一个 A 扫描，每个常规扫查一个 A 扫描，每个 TOFD 扫查一个 TOFD 视图。</translation>
    </message>
    <message>
        <source>Sectorial, A-scan and B-scan views of each phased-array scan following its angular cursor; A-scan and B-scan of each conventional scan; TOFD view and A-scan of each TOFD scan.</source>
        <translation>每个相控阵扫查的扇扫、A 扫描和 B 扫描视图，跟随其角度光标；每个常规扫查的 A 扫描和 B 扫描；每个 TOFD 扫查的 TOFD 视图和 A 扫描。</translation>
    </message>
    <message>
        <source>Sectorial, A-scan, B-scan and C-scan views of each phased-array scan, linked by its angular cursor and its A-scan gate; A-scan and C-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>每个相控阵扫查的扇扫、A 扫描、B 扫描和 C 扫描视图，由其角度光标和 A 扫描闸门关联；每个常规扫查的 A 扫描和 C 扫描；每个 TOFD 扫查的 TOFD 视图。</translation>
    </message>
    <message>
        <source>Sectorial view, A-scan and top view of each phased-array scan, the top view over the whole area its beams cover; A-scan of each conventional scan; TOFD view of each TOFD scan.</source>
        <translation>每个相控阵扫查的扇扫视图、A 扫描和俯视图，俯视图覆盖其声束所及的整个区域；每个常规扫查的 A 扫描；每个 TOFD 扫查的 TOFD 视图。</translation>
    </message>
    <message>
        <source>A TOFD view and its A-scan for each TOFD scan, beside the sectorial views and A-scans of the other scans.</source>
        <translation>每个 TOFD 扫查一个 TOFD 视图及其 A 扫描，位于其他扫查的扇扫视图和 A 扫描旁边。</translation>
    </message>
    <message>
        <source>The main view of each scan beside the 3D overall view, the summary page and the measurement table.</source>
        <translation>每个扫查的主视图，旁边是 3D 总览视图、摘要页和测量表。</translation>
    </message>
    <message>
        <source>Sectorial or A-scan view with the D-scan of the scan, for two-axis encoded inspections.</source>
        <translation>扇扫或 A 扫描视图及该扫查的 D 扫描，用于双轴编码检测。</translation>
    </message>
    <message>
        <source>The thickness B-scan of the scan below its main view and its gated A-scan, with the minimum, maximum, mean and current thickness, for inspections with a 0 degree beam.</source>
        <translation>该扫查的厚度 B 扫描，位于其主视图和带闸门的 A 扫描下方，显示最小、最大、平均和当前厚度，用于 0 度声束检测。</translation>
    </message>
    <message>
        <source>A-scan and C-scan of each conventional scan, with no sectorial view.</source>
        <translation>每个常规扫查的 A 扫描和 C 扫描，不含扇扫视图。</translation>
    </message>
    <message>
        <source>The calibration of a single scan: its A-scan with two gates for the echoes of the reference reflectors; for a phased-array scan also its sectorial view and the wedge delay and sensitivity curves of all its beams.</source>
        <translation>单个扫查的校准：其 A 扫描带两个闸门，用于参考反射体的回波；相控阵扫查还包括其扇扫视图以及所有声束的楔块延迟曲线和灵敏度曲线。</translation>
    </message>
    <message>
        <source>The sectorial view of each phased-array scan, the A-scan of the first with the gate of the merged C-scan, and the merged C-scan and merged top view, which place every index position of a two-axis raster, of one scan or joined from several.</source>
        <translation>每个相控阵扫查的扇扫视图、第一个扫查带合并 C 扫描闸门的 A 扫描，以及合并 C 扫描和合并俯视图，它们放置双轴光栅的每个步进位置，来自一个扫查或由多个扫查拼接。</translation>
    </message>
    <message>
        <source>The sectorial view and A-scan of each phased-array scan beside the merged top view of the first, which places every index position of a two-axis raster over the whole area its beams cover: the merged picture of a sectorial scan, which has no C-scan.</source>
        <translation>每个相控阵扫查的扇扫视图和 A 扫描，旁边是第一个扫查的合并俯视图，它在其声束覆盖的整个区域上放置双轴光栅的每个步进位置：扇形扫查的合并图像，该扫查没有 C 扫描。</translation>
    </message>
    <message>
        <source>%1 PA</source>
        <translation>%1 相控阵</translation>
    </message>
    <message>
        <source>%1 Conv</source>
        <translation>%1 常规</translation>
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
        <translation>配置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Meas</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>平面图</translation>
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
        <translation>正在处理数据...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>There is no data to export.</source>
        <translation>没有可导出的数据。</translation>
    </message>
</context>
<context>
    <name>YModuleManager</name>
    <message>
        <source>The values of the file are not valid.</source>
        <translation>文件中的值无效。</translation>
    </message>
</context>
<context>
    <name>YParam</name>
    <message>
        <source>%1::%2(BAD)</source>
        <translation>%1::%2(错误)</translation>
    </message>
</context>
<context>
    <name>YProbeContent</name>
    <message>
        <source>Reached maximum probe quantity.</source>
        <translation>已达到探头的最大数量。</translation>
    </message>
    <message>
        <source>New %1 Probe</source>
        <translation>新建 %1 探头</translation>
    </message>
    <message>
        <source>Create new probe</source>
        <translation>创建新探头</translation>
    </message>
    <message>
        <source>Cannot delete the only probe left.</source>
        <translation>无法删除仅剩的探头。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Probe "%1"?</source>
        <translation>是否确实要删除探头“%1”？</translation>
    </message>
</context>
<context>
    <name>YReportMaker</name>
    <message>
        <source>Cannot write the report file %1.</source>
        <translation>无法写入报告文件 %1。</translation>
    </message>
    <message>
        <source>Cannot write the report file %1: %2</source>
        <translation>无法写入报告文件 %1：%2</translation>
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
        <translation>%1 厚度 B-Scan</translation>
    </message>
    <message>
        <source>%1 C-Scan</source>
        <translation>%1 C-Scan</translation>
    </message>
    <message>
        <source>%1 Top View</source>
        <translation>%1 顶视图</translation>
    </message>
    <message>
        <source>%1 End View</source>
        <translation>%1 端视图</translation>
    </message>
    <message>
        <source>%1 TOFD</source>
        <translation>%1 TOFD</translation>
    </message>
    <message>
        <source>%1 Merged C-Scan</source>
        <translation>%1 合并 C-Scan</translation>
    </message>
    <message>
        <source>%1 Merged Top View</source>
        <translation>%1 合并顶视图</translation>
    </message>
    <message>
        <source>%1 Sensitivity Curve</source>
        <translation>%1灵敏度曲线</translation>
    </message>
    <message>
        <source>%1 TCG Calibration Curve</source>
        <translation>%1TCG 校准曲线</translation>
    </message>
    <message>
        <source>%1 Wedge Delay Curve</source>
        <translation>%1楔块延时曲线</translation>
    </message>
    <message>
        <source>Wedge %1</source>
        <translation>楔块 %1</translation>
    </message>
    <message>
        <source>Probe %1 [Freq, Model]</source>
        <translation>探头 %1 [频率, 型号]</translation>
    </message>
    <message>
        <source>Wedge %1 [Velo, Model]</source>
        <translation>楔块 %1 [声速, 型号]</translation>
    </message>
    <message>
        <source>Velocity [LW/SW]</source>
        <translation>声速 [纵波/横波]</translation>
    </message>
</context>
<context>
    <name>YScanContent</name>
    <message>
        <source>Reached maximum scan quantity.</source>
        <translation>已达到扫查的最大数量。</translation>
    </message>
    <message>
        <source>New %1 Scan</source>
        <translation>新建 %1 扫查</translation>
    </message>
    <message>
        <source>Create new scan</source>
        <translation>创建新扫查</translation>
    </message>
    <message>
        <source>Cannot delete the only scan left.</source>
        <translation>无法删除仅剩的扫查。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Scan "%1"?</source>
        <translation>是否确实要删除扫查“%1”？</translation>
    </message>
</context>
<context>
    <name>YSinglePositionDisplay</name>
    <message>
        <source>Outside the part</source>
        <translation>在工件之外</translation>
    </message>
</context>
<context>
    <name>YView</name>
    <message>
        <source>No exit points found, can't extract box.</source>
        <translation>未找到出射点，无法提取框。</translation>
    </message>
    <message>
        <source>Exit points not in sync with beamQty, can't extract box.</source>
        <translation>出射点与波束数不同步，无法提取框。</translation>
    </message>
    <message>
        <source>Cannot unlink extractors.</source>
        <translation>无法取消链接提取器。</translation>
    </message>
</context>
<context>
    <name>YViewCursor</name>
    <message>
        <source>Annotation %1</source>
        <translation>标注 %1</translation>
    </message>
</context>
<context>
    <name>YViewCursorManager</name>
    <message>
        <source>This cursor can't be deleted since a view is extracted from its position.</source>
        <translation>无法删除此光标，因为有视图是从其位置提取的。</translation>
    </message>
    <message>
        <source>Error deleting cursor.</source>
        <translation>删除光标出错。</translation>
    </message>
</context>
<context>
    <name>YViewFrame</name>
    <message>
        <source>Too small to show the view</source>
        <translation>太小，无法显示视图</translation>
    </message>
    <message>
        <source>S-Scan View</source>
        <translation>S-Scan 视图</translation>
    </message>
    <message>
        <source>A-Scan View</source>
        <translation>A-Scan 视图</translation>
    </message>
    <message>
        <source>Thickness B-Scan View</source>
        <translation>厚度 B-Scan 视图</translation>
    </message>
    <message>
        <source>C-Scan View</source>
        <translation>C-Scan 视图</translation>
    </message>
    <message>
        <source>D-Scan View</source>
        <translation>D-Scan 视图</translation>
    </message>
    <message>
        <source>L-Scan View</source>
        <translation>L-Scan 视图</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>顶视图</translation>
    </message>
    <message>
        <source>End View</source>
        <translation>端视图</translation>
    </message>
    <message>
        <source>Non-Corrected View</source>
        <translation>未校正视图</translation>
    </message>
    <message>
        <source>TOFD View</source>
        <translation>TOFD 视图</translation>
    </message>
    <message>
        <source>Merged C-Scan View</source>
        <translation>合并 C-Scan 视图</translation>
    </message>
    <message>
        <source>Merged Top View</source>
        <translation>合并顶视图</translation>
    </message>
    <message>
        <source>Sensitivity Curve View</source>
        <translation>灵敏度曲线视图</translation>
    </message>
    <message>
        <source>TCG Calibration Curve View</source>
        <translation>TCG 校准曲线视图</translation>
    </message>
    <message>
        <source>Wedge Delay Curve View</source>
        <translation>楔块延时曲线视图</translation>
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
        <translation>聚焦法则号</translation>
    </message>
    <message>
        <source>Vel</source>
        <comment>Velocity Calibration Indicator</comment>
        <translation>声速</translation>
    </message>
    <message>
        <source>WDly</source>
        <comment>Wedge Delay Calibration Indicator</comment>
        <translation>楔延</translation>
    </message>
    <message>
        <source>Sen</source>
        <comment>Sensitivity Calibration Indicator</comment>
        <translation>灵敏</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the strongest echo in the gate over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the echo on show.</source>
        <translation>文件播放或记录时，此读数为最近四分之一秒内闸门中最强的回波，波形显示每一帧。停止、暂停或查看已记录数据时，它是所显示的回波。</translation>
    </message>
    <message>
        <source>While the file plays or records, this reading is the gate's latest flank over the last quarter-second, and the trace shows every frame. Stopped, paused or on recorded data, it is the flank on show.</source>
        <translation>文件播放或记录时，此读数为最近四分之一秒内闸门最新的前沿，波形显示每一帧。停止、暂停或查看已记录数据时，它是所显示的前沿。</translation>
    </message>
    <message>
        <source> Min</source>
        <translation> 最小</translation>
    </message>
    <message>
        <source> Max</source>
        <translation> 最大</translation>
    </message>
    <message>
        <source> Avg</source>
        <translation> 平均</translation>
    </message>
    <message>
        <source> Cur</source>
        <translation> 当前</translation>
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
        <translation>YXmlColorPalette 错误：%1</translation>
    </message>
</context>
<context>
    <name>zel::config::CSVDoc</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>Save to CSV file</source>
        <translation>保存为 CSV 文件</translation>
    </message>
    <message>
        <source>Open CSV file</source>
        <translation>打开 CSV 文件</translation>
    </message>
</context>
<context>
    <name>zel::config::ConfigCSVDoc</name>
    <message>
        <source>Generating CSV Config File...</source>
        <translation>正在生成 CSV 配置文件...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>zel::config::DepthCScanCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>正在生成 CSV 深度文件...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>zel::config::File</name>
    <message>
        <source>Config File Name</source>
        <translation>配置文件名</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 文件</translation>
    </message>
    <message>
        <source>%1 file data frames</source>
        <translation>%1 文件数据帧</translation>
    </message>
    <message>
        <source>Could not copy recording to %1: %2</source>
        <translation>无法将记录复制到 %1：%2</translation>
    </message>
    <message>
        <source>Could not copy recording to %1. Disk might be write-protected or full.</source>
        <translation>无法将记录复制到 %1。磁盘可能受写保护或已满。</translation>
    </message>
    <message>
        <source>Could not overwrite file %1: %2</source>
        <translation>无法覆盖文件 %1：%2</translation>
    </message>
    <message>
        <source>Could not save file %1: %2</source>
        <translation>无法保存文件 %1：%2</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>正在保存 %1...</translation>
    </message>
    <message>
        <source>Saving %1 was cancelled; the file is as it was.</source>
        <translation>已取消保存 %1；文件保持原样。</translation>
    </message>
    <message>
        <source>Could not save file: file has no name</source>
        <translation>无法保存文件：文件没有名称</translation>
    </message>
    <message>
        <source>The file %1 was deleted or renamed after it was opened; nothing was saved. Save it with Save As.</source>
        <translation>文件 %1 在打开后已被删除或重命名；未保存任何内容。请使用“另存为”保存。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2. Nothing was saved; save it under another name with Save As.</source>
        <translation>无法写入文件 %1：%2。未保存任何内容；请用“另存为”以其他名称保存。</translation>
    </message>
    <message>
        <source>it is open for reading only</source>
        <translation>该文件以只读方式打开</translation>
    </message>
    <message>
        <source>An unexpected software error occured. Logs about the error were recorded. Request support if the problem persists. (%1 from %2)</source>
        <translation>发生意外的软件错误。已记录有关该错误的日志。如果问题仍然存在，请联系技术支持。（%1，来自 %2）</translation>
    </message>
    <message>
        <source>No session found</source>
        <translation>未找到会话</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
</context>
<context>
    <name>zel::config::ThicknessCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Generating CSV Depth File...</source>
        <translation>正在生成 CSV 深度文件...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>zel::config::ViewDataCSVDoc</name>
    <message>
        <source>Data Type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>ViewData</source>
        <translation>视图数据</translation>
    </message>
    <message>
        <source>Generating CSV File...</source>
        <translation>正在生成 CSV 文件...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>zel::interpolation::InterpolantTOFD</name>
    <message>
        <source>no TOFD scan reader is installed, cannot read scan "%1" of "%2"</source>
        <translation>未安装 TOFD 扫查读取器，无法读取“%2”的扫查“%1”</translation>
    </message>
    <message>
        <source>%1 is not a TOFD scan, it has no TOFD depth axis</source>
        <translation>%1 不是 TOFD 扫查，它没有 TOFD 深度轴</translation>
    </message>
</context>
<context>
    <name>zel::param::Leaf</name>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Index of this parameter in the list.</source>
        <translation>此参数在列表中的序号。</translation>
    </message>
    <message>
        <source>%1 Qty</source>
        <translation>%1 数量</translation>
    </message>
    <message>
        <source>Sets the quantity of %1</source>
        <translation>设置 %1 的数量</translation>
    </message>
</context>
<context>
    <name>zel::param::OutputBase</name>
    <message>
        <source>%1 tried to recalculate but failed, most likely one of the inputs is invalid</source>
        <translation>%1 尝试重新计算但失败，很可能是某个输入无效</translation>
    </message>
</context>
<context>
    <name>zel::param::Param</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>400 ohms</source>
        <translation>400 欧姆</translation>
    </message>
    <message>
        <source>50 ohms</source>
        <translation>50 欧姆</translation>
    </message>
    <message>
        <source>Analog Filter</source>
        <translation>模拟滤波器</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Area occupied by samples of the defect</source>
        <translation>缺陷采样点所占面积</translation>
    </message>
    <message>
        <source>Area occupied by the annotation</source>
        <translation>标注所占面积</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Bonding</source>
        <translation>粘接</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>宽带 (0.2-20.0 MHz)</translation>
    </message>
    <message>
        <source>Center Depth</source>
        <translation>中心深度</translation>
    </message>
    <message>
        <source>Center Index</source>
        <translation>中心步进</translation>
    </message>
    <message>
        <source>Center Scan</source>
        <translation>中心扫查</translation>
    </message>
    <message>
        <source>Center True Depth</source>
        <translation>中心真实深度</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, considering the number of half skips</source>
        <translation>标注在深度轴上的中心，考虑半跨距数</translation>
    </message>
    <message>
        <source>Center of the annotation in Depth axis, without taking into account the multiple half skips</source>
        <translation>标注在深度轴上的中心，不考虑多个半跨距</translation>
    </message>
    <message>
        <source>Center of the annotation in Index axis</source>
        <translation>标注在步进轴上的中心</translation>
    </message>
    <message>
        <source>Center of the annotation in Scan axis</source>
        <translation>标注在扫查轴上的中心</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Comment2</source>
        <translation>备注2</translation>
    </message>
    <message>
        <source>Comment3</source>
        <translation>备注3</translation>
    </message>
    <message>
        <source>Comment4</source>
        <translation>备注4</translation>
    </message>
    <message>
        <source>Cursor Measurements</source>
        <translation>光标测量</translation>
    </message>
    <message>
        <source>Cursor Position</source>
        <translation>光标位置</translation>
    </message>
    <message>
        <source>Defect Measurements</source>
        <translation>缺陷测量</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Depth 1</source>
        <translation>深度 1</translation>
    </message>
    <message>
        <source>Depth 2</source>
        <translation>深度 2</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface considering the number of half skips</source>
        <translation>标注区域内最大幅度相对于工件表面的深度，考虑半跨距数</translation>
    </message>
    <message>
        <source>Depth of the maximum amplitude in annotation area with regard to the part surface. The depth does not take into account the multiple half skips.</source>
        <translation>标注区域内最大幅度相对于工件表面的深度。该深度不考虑多个半跨距。</translation>
    </message>
    <message>
        <source>Digital Filter</source>
        <translation>数字滤波器</translation>
    </message>
    <message>
        <source>End position of the defect zone in Depth axis</source>
        <translation>缺陷区在深度轴上的终止位置</translation>
    </message>
    <message>
        <source>End position of the defect zone in Index axis</source>
        <translation>缺陷区在步进轴上的终止位置</translation>
    </message>
    <message>
        <source>End position of the defect zone in Scan axis</source>
        <translation>缺陷区在扫查轴上的终止位置</translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation>高 (4.25-19.0 MHz)</translation>
    </message>
    <message>
        <source>Index 1</source>
        <translation>步进 1</translation>
    </message>
    <message>
        <source>Index 2</source>
        <translation>步进 2</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>Length of the annotation in Depth axis</source>
        <translation>标注在深度轴上的长度</translation>
    </message>
    <message>
        <source>Length of the annotation in Index axis</source>
        <translation>标注在步进轴上的长度</translation>
    </message>
    <message>
        <source>Length of the annotation in Scan axis</source>
        <translation>标注在扫查轴上的长度</translation>
    </message>
    <message>
        <source>Length of the defect zone in Depth axis</source>
        <translation>缺陷区在深度轴上的长度</translation>
    </message>
    <message>
        <source>Length of the defect zone in Index axis</source>
        <translation>缺陷区在步进轴上的长度</translation>
    </message>
    <message>
        <source>Length of the defect zone in Scan axis</source>
        <translation>缺陷区在扫查轴上的长度</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>低 (0.24-7.3 MHz)</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Max D</source>
        <translation>最大深度</translation>
    </message>
    <message>
        <source>Max dB REF</source>
        <translation>最大参考 dB</translation>
    </message>
    <message>
        <source>Maximum amplitude in annotation area</source>
        <translation>标注区域内的最大幅度</translation>
    </message>
    <message>
        <source>Maximum amplitude in reference dB in annotation area</source>
        <translation>标注区域内以参考 dB 表示的最大幅度</translation>
    </message>
    <message>
        <source>Maximum depth in annotation area</source>
        <translation>标注区域内的最大深度</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Mean amplitude in annotation area</source>
        <translation>标注区域内的平均幅度</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>中 (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Min D</source>
        <translation>最小深度</translation>
    </message>
    <message>
        <source>Minimum amplitude in annotation area</source>
        <translation>标注区域内的最小幅度</translation>
    </message>
    <message>
        <source>Minimum depth in annotation area</source>
        <translation>标注区域内的最小深度</translation>
    </message>
    <message>
        <source>Name of the view where the annotation was marked</source>
        <translation>标记该标注的视图名称</translation>
    </message>
    <message>
        <source>Percentage of data under the bonding ratio reference specified in Measurements</source>
        <translation>低于测量中指定的粘接率参考的数据百分比</translation>
    </message>
    <message>
        <source>Pulse Damping Filter</source>
        <translation>脉冲阻尼滤波器</translation>
    </message>
    <message>
        <source>Scan 1</source>
        <translation>扫查 1</translation>
    </message>
    <message>
        <source>Scan 2</source>
        <translation>扫查 2</translation>
    </message>
    <message>
        <source>Standard Dev</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>Standard deviation statistic of amplitudes in annotation area</source>
        <translation>标注区域内幅度的标准差统计</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Depth axis</source>
        <translation>缺陷区在深度轴上的起始位置</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Index axis</source>
        <translation>缺陷区在步进轴上的起始位置</translation>
    </message>
    <message>
        <source>Start position of the defect zone in Scan axis</source>
        <translation>缺陷区在扫查轴上的起始位置</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>真实深度</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Type of annotation</source>
        <translation>标注类型</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>用户备注</translation>
    </message>
    <message>
        <source>User comment 2</source>
        <translation>用户备注 2</translation>
    </message>
    <message>
        <source>User comment 3</source>
        <translation>用户备注 3</translation>
    </message>
    <message>
        <source>User comment 4</source>
        <translation>用户备注 4</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Δ Depth</source>
        <translation>Δ 深度</translation>
    </message>
    <message>
        <source>Δ Index</source>
        <translation>Δ 步进</translation>
    </message>
    <message>
        <source>Δ Scan</source>
        <translation>Δ 扫查</translation>
    </message>
</context>
<context>
    <name>zel::param::ParamList</name>
    <message>
        <source>List of %1s</source>
        <translation>%1 列表</translation>
    </message>
    <message>
        <source>Item quantity in list (%1) out of range (min:%2 max:%3).</source>
        <translation>列表中的项目数（%1）超出范围（最小：%2 最大：%3）。</translation>
    </message>
</context>
<context>
    <name>zel::param::Prefs</name>
    <message>
        <source>The stored preferences are not valid.</source>
        <translation>已存储的首选项无效。</translation>
    </message>
    <message>
        <source>The preferences have been corrupted.
Default values were restored.</source>
        <translation>首选项已损坏。
已恢复默认值。</translation>
    </message>
    <message>
        <source>Error loading the system preferences file</source>
        <translation>加载系统首选项文件出错</translation>
    </message>
    <message>
        <source>The preferences could not be written to "%1".</source>
        <translation>无法将首选项写入“%1”。</translation>
    </message>
    <message>
        <source>Error saving the system preferences file</source>
        <translation>保存系统首选项文件出错</translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThreshold</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation>调色板幅度 %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Amplitude of the %1 color of the palette.</source>
        <translation>调色板%1颜色的幅度。</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>最高</translation>
    </message>
</context>
<context>
    <name>zel::session::AmplitudeThresholdMeasurement</name>
    <message>
        <source>Palette Ampl. %1</source>
        <translation>调色板幅度 %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationMeasurementColumn</name>
    <message>
        <source>Defect Zone Δ Scan</source>
        <translation>缺陷区 Δ 扫查</translation>
    </message>
    <message>
        <source>Defect Zone Δ Index</source>
        <translation>缺陷区 Δ 步进</translation>
    </message>
    <message>
        <source>Defect Zone Δ Depth</source>
        <translation>缺陷区 Δ 深度</translation>
    </message>
    <message>
        <source>Defect Zone Area</source>
        <translation>缺陷区面积</translation>
    </message>
</context>
<context>
    <name>zel::session::AnnotationTableCSVDoc</name>
    <message>
        <source>Generating CSV Annotation File...</source>
        <translation>正在生成 CSV 标注文件...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>zel::session::DataCSVDoc</name>
    <message>
        <source>Generating CSV Data File...</source>
        <translation>正在生成 CSV 数据文件...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Loading CSV Data File...</source>
        <translation>正在加载 CSV 数据文件...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>File version too old to be imported correctly</source>
        <translation>文件版本过旧，无法正确导入</translation>
    </message>
    <message>
        <source>File not in a know data format, can't be imported correctly</source>
        <translation>文件不是已知的数据格式，无法正确导入</translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThreshold</name>
    <message>
        <source>Palette Depth %1</source>
        <translation>调色板深度 %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Depth of the %1 color of the palette.</source>
        <translation>调色板%1颜色的深度。</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>最高</translation>
    </message>
</context>
<context>
    <name>zel::session::DepthThresholdMeasurement</name>
    <message>
        <source>Palette Depth %1</source>
        <translation>调色板深度 %1</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>zel::session::PaletteMonitor</name>
    <message>
        <source>Apply palette</source>
        <translation>应用调色板</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views?</source>
        <translation>是否将此调色板应用于所有 %1 视图？</translation>
    </message>
    <message>
        <source>Yes, and set as Default</source>
        <translation>是，并设为默认</translation>
    </message>
    <message>
        <source>Would you like to apply this palette to all %1 views in the future?</source>
        <translation>是否在以后将此调色板应用于所有 %1 视图？</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>设为默认</translation>
    </message>
</context>
<context>
    <name>zel::session::Recorder</name>
    <message>
        <source>The recording could not start: %1</source>
        <translation>无法开始录制：%1</translation>
    </message>
    <message>
        <source>Recording stopped because of a file error</source>
        <translation>由于文件错误，记录已停止</translation>
    </message>
    <message>
        <source>The recording could not be completed.</source>
        <translation>无法完成记录。</translation>
    </message>
</context>
<context>
    <name>zel::session::Session</name>
    <message>
        <source>cannot change crucial settings while session is active</source>
        <translation>会话进行中时无法更改关键设置</translation>
    </message>
    <message>
        <source>%1 frames were not delivered (%2 passed by the device's buffer, %3 missing in the frame counters).</source>
        <translation>有 %1 帧未送达（%2 帧越过了设备缓冲区，帧计数器中缺少 %3 帧）。</translation>
    </message>
    <message>
        <source>Frames were lost during the acquisition.</source>
        <translation>采集过程中丢失了帧。</translation>
    </message>
    <message>
        <source>An error occured while configuring the acquisition hardware.
Contact support for help.</source>
        <translation>配置采集硬件时出错。
请联系技术支持寻求帮助。</translation>
    </message>
    <message>
        <source>There doesn't seem to be any acquisition devices.</source>
        <translation>似乎没有任何采集设备。</translation>
    </message>
    <message>
        <source>Could not obtain the acquisition device: </source>
        <translation>无法获取采集设备： </translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>最大帧率必须大于 0。</translation>
    </message>
    <message>
        <source>Recording stopped because of very low disk space.</source>
        <translation>由于磁盘空间极低，记录已停止。</translation>
    </message>
    <message>
        <source>Critically Low Disk Space</source>
        <translation>磁盘空间严重不足</translation>
    </message>
    <message>
        <source>Scan %1 is phased-array but not a phased-array scan object.</source>
        <translation>扫查 %1 为相控阵扫查，但不是相控阵扫查对象。</translation>
    </message>
    <message>
        <source>Scan %1 is sectorial but not a sectorial scan object.</source>
        <translation>扫查 %1 为扇形扫查，但不是扇形扫查对象。</translation>
    </message>
    <message>
        <source>Scan %1 is linear but not a linear scan object.</source>
        <translation>扫查 %1 为线性扫查，但不是线性扫查对象。</translation>
    </message>
</context>
<context>
    <name>zel::session::devicesetup</name>
    <message>
        <source>The %1 delay of focal law %2 (%3 units) does not fit the device's 12 bits.</source>
        <translation>聚焦法则 %2 的 %1 延时（%3 个单位）超出设备的 12 位范围。</translation>
    </message>
    <message>
        <source>Element %1 of focal law %2 lies beyond the device's %3 channels and 8 multiplexer positions.</source>
        <translation>聚焦法则 %2 的阵元 %1 超出设备的 %3 个通道和 8 个多路复用位置。</translation>
    </message>
    <message>
        <source>The scan list is empty: no pulse repetition period.</source>
        <translation>扫查列表为空：没有脉冲重复周期。</translation>
    </message>
    <message>
        <source>The maximum frame rate must be above 0.</source>
        <translation>最大帧率必须大于 0。</translation>
    </message>
    <message>
        <source>The pulse repetition period must be above 0.</source>
        <translation>脉冲重复周期必须大于 0。</translation>
    </message>
    <message>
        <source>Scan %1 has no focal law.</source>
        <translation>扫查 %1 没有聚焦法则。</translation>
    </message>
    <message>
        <source>Scan %1 has an invalid sampling.</source>
        <translation>扫查 %1 的采样无效。</translation>
    </message>
    <message>
        <source>The device has no phased-array channel.</source>
        <translation>该设备没有相控阵通道。</translation>
    </message>
    <message>
        <source>The velocity of scan %1 must be above 0.</source>
        <translation>扫查 %1 的声速必须大于 0。</translation>
    </message>
    <message>
        <source>The %1 of scan %2 cannot be given to the device.</source>
        <translation>无法将扫查 %2 的 %1 提供给设备。</translation>
    </message>
    <message>
        <source>The pulse repetition frequency of scan %1 must be above 0.</source>
        <translation>扫查 %1 的脉冲重复频率必须大于 0。</translation>
    </message>
</context>
</TS>
