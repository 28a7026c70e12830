<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>List_Member</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Reference %1</source>
        <translation>参考 %1</translation>
    </message>
    <message>
        <source>Ch. A</source>
        <translation>通道 A</translation>
    </message>
    <message>
        <source>Ch. B</source>
        <translation>通道 B</translation>
    </message>
    <message>
        <source>LW %1</source>
        <translation>纵波 %1</translation>
    </message>
    <message>
        <source>SW %1</source>
        <translation>横波 %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>-1.5 dB</source>
        <translation>-1.5 dB</translation>
    </message>
    <message>
        <source>-12 dB</source>
        <translation>-12 dB</translation>
    </message>
    <message>
        <source>-3 dB</source>
        <translation>-3 dB</translation>
    </message>
    <message>
        <source>-6 dB</source>
        <translation>-6 dB</translation>
    </message>
    <message>
        <source>0 dB</source>
        <translation>0 dB</translation>
    </message>
    <message>
        <source>0.5 MHz</source>
        <translation>0.5 MHz</translation>
    </message>
    <message>
        <source>1.0 MHz</source>
        <translation>1.0 MHz</translation>
    </message>
    <message>
        <source>10-Step</source>
        <translation>10 级</translation>
    </message>
    <message>
        <source>10.0 MHz</source>
        <translation>10.0 MHz</translation>
    </message>
    <message>
        <source>100 MHz</source>
        <translation>100 MHz</translation>
    </message>
    <message>
        <source>15.0 MHz</source>
        <translation>15.0 MHz</translation>
    </message>
    <message>
        <source>16 bits</source>
        <translation>16 位</translation>
    </message>
    <message>
        <source>1D probe with 2D element.</source>
        <translation>带 2D 阵元的 1D 探头。</translation>
    </message>
    <message>
        <source>1D rotation angle not supported.</source>
        <translation>不支持 1D 旋转角度。</translation>
    </message>
    <message>
        <source>1D skew angle not supported.</source>
        <translation>不支持 1D 偏斜角度。</translation>
    </message>
    <message>
        <source>2.25 MHz</source>
        <translation>2.25 MHz</translation>
    </message>
    <message>
        <source>200 MHz</source>
        <translation>200 MHz</translation>
    </message>
    <message>
        <source>2D linear scanning not supported.</source>
        <translation>不支持 2D 线性扫查。</translation>
    </message>
    <message>
        <source>30 FBH Resolution Block</source>
        <translation>30 FBH 分辨率试块</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D 视图</translation>
    </message>
    <message>
        <source>4-Step</source>
        <translation>4 级</translation>
    </message>
    <message>
        <source>5-Step</source>
        <translation>5 级</translation>
    </message>
    <message>
        <source>5.0 MHz</source>
        <translation>5.0 MHz</translation>
    </message>
    <message>
        <source>50 MHz</source>
        <translation>50 MHz</translation>
    </message>
    <message>
        <source>62.5 MHz</source>
        <translation>62.5 MHz</translation>
    </message>
    <message>
        <source>65 MHz</source>
        <translation>65 MHz</translation>
    </message>
    <message>
        <source>7.5 MHz</source>
        <translation>7.5 MHz</translation>
    </message>
    <message>
        <source>8 bits</source>
        <translation>8 位</translation>
    </message>
    <message>
        <source>A-scan</source>
        <translation>A-Scan</translation>
    </message>
    <message>
        <source>ACCP Level II</source>
        <translation>ACCP II 级</translation>
    </message>
    <message>
        <source>ACCP Level III</source>
        <translation>ACCP III 级</translation>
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
        <translation>ASNT NDT III 级</translation>
    </message>
    <message>
        <source>ASTM E317, Hori &amp; Verti. Lin.</source>
        <translation>ASTM E317，水平和垂直线性</translation>
    </message>
    <message>
        <source>ASTM E317, Resolution</source>
        <translation>ASTM E317，分辨率</translation>
    </message>
    <message>
        <source>AWS</source>
        <translation>AWS</translation>
    </message>
    <message>
        <source>AWS Resolution</source>
        <translation>AWS 分辨率</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>绝对</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>已接受</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>空气</translation>
    </message>
    <message>
        <source>Alarm 1 Inverted</source>
        <translation>报警 1 反相</translation>
    </message>
    <message>
        <source>Alarm 1 On</source>
        <translation>报警 1 开</translation>
    </message>
    <message>
        <source>Alarm 2 Inverted</source>
        <translation>报警 2 反相</translation>
    </message>
    <message>
        <source>Alarm 2 On</source>
        <translation>报警 2 开</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>All Probe</source>
        <translation>整个探头</translation>
    </message>
    <message>
        <source>All elements are de-activated.</source>
        <translation>所有阵元均已停用。</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>按字母顺序</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>铝</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>幅度</translation>
    </message>
    <message>
        <source>Amplitude Mode</source>
        <translation>幅度模式</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Angles not in same quadrant.</source>
        <translation>角度不在同一象限。</translation>
    </message>
    <message>
        <source>Angular</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Angular Box</source>
        <translation>角度框</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Auto: 1:2</source>
        <translation>自动：1:2</translation>
    </message>
    <message>
        <source>Auto: 5.0 MHz</source>
        <translation>自动：5.0 MHz</translation>
    </message>
    <message>
        <source>Auto: Mid (2.1-9.1 MHz)</source>
        <translation>自动：中 (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Automated</source>
        <translation>自动化</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>轴向</translation>
    </message>
    <message>
        <source>Axial Concave</source>
        <translation>轴向凹面</translation>
    </message>
    <message>
        <source>Axial Convex</source>
        <translation>轴向凸面</translation>
    </message>
    <message>
        <source>B-scan</source>
        <translation>B-Scan</translation>
    </message>
    <message>
        <source>B-scan Corrected</source>
        <translation>校正 B-Scan</translation>
    </message>
    <message>
        <source>Back Wall</source>
        <translation>底面</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Beam View</source>
        <translation>波束视图</translation>
    </message>
    <message>
        <source>Beam exit point outside wedge.</source>
        <translation>波束出射点在楔块外。</translation>
    </message>
    <message>
        <source>Beam reflected back into wedge.</source>
        <translation>波束反射回楔块中。</translation>
    </message>
    <message>
        <source>Berylium</source>
        <translation>铍</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom Left Column</source>
        <translation>左下列</translation>
    </message>
    <message>
        <source>Bottom Left Row</source>
        <translation>左下行</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Bottom Right Column</source>
        <translation>右下列</translation>
    </message>
    <message>
        <source>Bottom Right Row</source>
        <translation>右下行</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>框</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>黄铜</translation>
    </message>
    <message>
        <source>Broad (0.2-20.0 MHz)</source>
        <translation>宽带 (0.2-20.0 MHz)</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>青铜</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>棕色</translation>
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
        <translation>CSV 文件</translation>
    </message>
    <message>
        <source>CSWIP</source>
        <translation>CSWIP</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>镉</translation>
    </message>
    <message>
        <source>Calden</source>
        <translation>Calden</translation>
    </message>
    <message>
        <source>Cartesian</source>
        <translation>笛卡尔</translation>
    </message>
    <message>
        <source>Cartesian Extractor</source>
        <translation>笛卡尔提取器</translation>
    </message>
    <message>
        <source>Ch. A RX</source>
        <translation>通道 A 接收</translation>
    </message>
    <message>
        <source>Ch. A TX/RX</source>
        <translation>通道 A 发射/接收</translation>
    </message>
    <message>
        <source>Ch. B RX</source>
        <translation>通道 B 接收</translation>
    </message>
    <message>
        <source>Ch. B TX/RX</source>
        <translation>通道 B 发射/接收</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>周向</translation>
    </message>
    <message>
        <source>Circumference Concave</source>
        <translation>周向凹面</translation>
    </message>
    <message>
        <source>Circumference Convex</source>
        <translation>周向凸面</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Constant Depth</source>
        <translation>恒定深度</translation>
    </message>
    <message>
        <source>Constant Offset</source>
        <translation>恒定偏移</translation>
    </message>
    <message>
        <source>Constant Path</source>
        <translation>恒定声程</translation>
    </message>
    <message>
        <source>Constant dB</source>
        <translation>恒定 dB</translation>
    </message>
    <message>
        <source>Conventional</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Convex limits reached.</source>
        <translation>已达到凸面极限。</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>铜</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>已校正</translation>
    </message>
    <message>
        <source>Corrected Box</source>
        <translation>校正框</translation>
    </message>
    <message>
        <source>Corrected Cumul Frame</source>
        <translation>校正累积帧</translation>
    </message>
    <message>
        <source>Cross hair</source>
        <translation>十字线</translation>
    </message>
    <message>
        <source>Cumul FL</source>
        <translation>累积聚焦法则</translation>
    </message>
    <message>
        <source>Cumul Frame</source>
        <translation>累积帧</translation>
    </message>
    <message>
        <source>Cumul Sample</source>
        <translation>累积采样</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>光标</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Custom U/J</source>
        <translation>自定义 U/J</translation>
    </message>
    <message>
        <source>Custom V/Bevel</source>
        <translation>自定义 V/坡口</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自定义...</translation>
    </message>
    <message>
        <source>Cut angle sides equal.</source>
        <translation>切割角两边相等。</translation>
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
        <translation>DAC 光标</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>直流</translation>
    </message>
    <message>
        <source>DD-MM-YY</source>
        <translation>日-月-年</translation>
    </message>
    <message>
        <source>DGS</source>
        <translation>DGS</translation>
    </message>
    <message>
        <source>DGS Cursor</source>
        <translation>DGS 光标</translation>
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
        <translation>数据</translation>
    </message>
    <message>
        <source>Date Stamped</source>
        <translation>日期标记</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Dependency Forwarder</source>
        <translation>依赖转发器</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Depth Mode</source>
        <translation>深度模式</translation>
    </message>
    <message>
        <source>Depth SDH</source>
        <translation>深度 横通孔</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>差分</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>正在放电</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Double U</source>
        <translation>双 U</translation>
    </message>
    <message>
        <source>Double V</source>
        <translation>双 V</translation>
    </message>
    <message>
        <source>Down Stream</source>
        <translation>下游</translation>
    </message>
    <message>
        <source>Downstream</source>
        <translation>下游</translation>
    </message>
    <message>
        <source>Dual Crystal</source>
        <translation>双晶</translation>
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
        <translation>东</translation>
    </message>
    <message>
        <source>Element outside wedge.</source>
        <translation>阵元在楔块外。</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模拟器</translation>
    </message>
    <message>
        <source>Encoded B-scan</source>
        <translation>编码 B-Scan</translation>
    </message>
    <message>
        <source>Encoded C-scan</source>
        <translation>编码 C-Scan</translation>
    </message>
    <message>
        <source>Encoded D-scan</source>
        <translation>编码 D-Scan</translation>
    </message>
    <message>
        <source>Encoded End</source>
        <translation>编码端视图</translation>
    </message>
    <message>
        <source>Encoded TOFD</source>
        <translation>编码 TOFD</translation>
    </message>
    <message>
        <source>Encoded Top</source>
        <translation>编码顶视图</translation>
    </message>
    <message>
        <source>Encoder Stamped</source>
        <translation>编码器标记</translation>
    </message>
    <message>
        <source>End</source>
        <translation>端视图</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>F-F</source>
        <translation>F-F</translation>
    </message>
    <message>
        <source>Facing</source>
        <translation>面对面</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>已滤波</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适应</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>Flat Bottom Hole</source>
        <translation>平底孔</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>聚焦法则</translation>
    </message>
    <message>
        <source>Focus behind wedge offset.</source>
        <translation>聚焦点位于楔块偏移之后。</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>前景</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Frame Extractor</source>
        <translation>帧提取器</translation>
    </message>
    <message>
        <source>Frame Object</source>
        <translation>帧对象</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>手绘</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>全波</translation>
    </message>
    <message>
        <source>Full Path</source>
        <translation>全声程</translation>
    </message>
    <message>
        <source>Full Time</source>
        <translation>全时间</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>已充满</translation>
    </message>
    <message>
        <source>Function received invalid arguments.</source>
        <translation>函数收到无效参数。</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>闸门</translation>
    </message>
    <message>
        <source>Gate Alarm 1</source>
        <translation>闸门报警 1</translation>
    </message>
    <message>
        <source>Gate Alarm 2</source>
        <translation>闸门报警 2</translation>
    </message>
    <message>
        <source>Geometry View</source>
        <translation>几何视图</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Glass (plate)</source>
        <translation>玻璃（板）</translation>
    </message>
    <message>
        <source>Glycerine</source>
        <translation>甘油</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Graphite/Epoxy</source>
        <translation>石墨/环氧</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Grid Position</source>
        <translation>网格位置</translation>
    </message>
    <message>
        <source>Half Path</source>
        <translation>半声程</translation>
    </message>
    <message>
        <source>Half Time</source>
        <translation>半时间</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>High (4.25-19.0 MHz)</source>
        <translation>高 (4.25-19.0 MHz)</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>高对比度</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Horizontal Left</source>
        <translation>水平向左</translation>
    </message>
    <message>
        <source>Horizontal Right</source>
        <translation>水平向右</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利语</translation>
    </message>
    <message>
        <source>Hyperbolic</source>
        <translation>双曲线</translation>
    </message>
    <message>
        <source>IFT Gate</source>
        <translation>IFT 闸门</translation>
    </message>
    <message>
        <source>IIW A2</source>
        <translation>IIW A2</translation>
    </message>
    <message>
        <source>IIW-Type 1</source>
        <translation>IIW 1 型</translation>
    </message>
    <message>
        <source>IIW-Type 2</source>
        <translation>IIW 2 型</translation>
    </message>
    <message>
        <source>IOW Beam Profile</source>
        <translation>IOW 波束轮廓</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>图像文件</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>英制</translation>
    </message>
    <message>
        <source>Inconel</source>
        <translation>因科镍合金</translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation>增量</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>步进</translation>
    </message>
    <message>
        <source>Index Encoder</source>
        <translation>步进编码器</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Inside Pipe</source>
        <translation>管内</translation>
    </message>
    <message>
        <source>Inspection3D</source>
        <translation>3D 检测</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>Invalid focalisation for scan.</source>
        <translation>扫查的聚焦设置无效。</translation>
    </message>
    <message>
        <source>Invalid scan type.</source>
        <translation>扫查类型无效。</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>铁</translation>
    </message>
    <message>
        <source>Iron, cast</source>
        <translation>铸铁</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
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
        <translation>保持最大值</translation>
    </message>
    <message>
        <source>L-scan</source>
        <translation>L-Scan</translation>
    </message>
    <message>
        <source>LW Velocity</source>
        <translation>纵波声速</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>纬度</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>铅</translation>
    </message>
    <message>
        <source>Leading Flank</source>
        <translation>前沿</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>叶节点</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Level I</source>
        <translation>I 级</translation>
    </message>
    <message>
        <source>Level II</source>
        <translation>II 级</translation>
    </message>
    <message>
        <source>Level III</source>
        <translation>III 级</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>浅蓝色</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Linear Fast</source>
        <translation>线性快</translation>
    </message>
    <message>
        <source>Linear Medium</source>
        <translation>线性中</translation>
    </message>
    <message>
        <source>Linear P&amp;C</source>
        <translation>线性一发一收</translation>
    </message>
    <message>
        <source>Linear PE</source>
        <translation>线性脉冲回波</translation>
    </message>
    <message>
        <source>Linear Slow</source>
        <translation>线性慢</translation>
    </message>
    <message>
        <source>Linear element mismatch.</source>
        <translation>线性阵元不匹配。</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>长</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>经度</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Low (0.24-7.3 MHz)</source>
        <translation>低 (0.24-7.3 MHz)</translation>
    </message>
    <message>
        <source>MM-DD-YY</source>
        <translation>月-日-年</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>镁</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>主</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Merged C-Scan</source>
        <translation>合并 C-Scan</translation>
    </message>
    <message>
        <source>Merged C-Scan Encoded</source>
        <translation>编码合并 C-Scan</translation>
    </message>
    <message>
        <source>Merged End</source>
        <translation>合并端视图</translation>
    </message>
    <message>
        <source>Merged End Encoded</source>
        <translation>编码合并端视图</translation>
    </message>
    <message>
        <source>Merged Side</source>
        <translation>合并侧视图</translation>
    </message>
    <message>
        <source>Merged Top</source>
        <translation>合并顶视图</translation>
    </message>
    <message>
        <source>Merged Top Encoded</source>
        <translation>编码合并顶视图</translation>
    </message>
    <message>
        <source>Metal Path</source>
        <translation>金属声程</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>公制</translation>
    </message>
    <message>
        <source>Mid (2.1-9.1 MHz)</source>
        <translation>中 (2.1-9.1 MHz)</translation>
    </message>
    <message>
        <source>Mini IIW-2</source>
        <translation>Mini IIW-2</translation>
    </message>
    <message>
        <source>Mini Resolution</source>
        <translation>迷你分辨率试块</translation>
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
        <translation>聚焦点与波束出射点不匹配。</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>单晶</translation>
    </message>
    <message>
        <source>Mono Circular</source>
        <translation>单晶圆形</translation>
    </message>
    <message>
        <source>Mono P&amp;C</source>
        <translation>单晶一发一收</translation>
    </message>
    <message>
        <source>Mono PE</source>
        <translation>单晶脉冲回波</translation>
    </message>
    <message>
        <source>Mono Square</source>
        <translation>单晶方形</translation>
    </message>
    <message>
        <source>Mono, Full Rectified</source>
        <translation>单晶，全波检波</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>移动到</translation>
    </message>
    <message>
        <source>Navships Test</source>
        <translation>Navships 测试</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>负</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>镍</translation>
    </message>
    <message>
        <source>No TOFD</source>
        <translation>无 TOFD</translation>
    </message>
    <message>
        <source>No TOFD, Full Rectified</source>
        <translation>无 TOFD，全波检波</translation>
    </message>
    <message>
        <source>No Type</source>
        <translation>无类型</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>无数据</translation>
    </message>
    <message>
        <source>No interface</source>
        <translation>无界面</translation>
    </message>
    <message>
        <source>No probes for scan.</source>
        <translation>扫查没有探头。</translation>
    </message>
    <message>
        <source>No solution found.</source>
        <translation>未找到解。</translation>
    </message>
    <message>
        <source>Non-corrected S-scan</source>
        <translation>未校正 S-Scan</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>North</source>
        <translation>北</translation>
    </message>
    <message>
        <source>Numerical</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Outside Pipe</source>
        <translation>管外</translation>
    </message>
    <message>
        <source>Overall View</source>
        <translation>总览视图</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>P1 - Mono Circular Ch. A TX/RX</source>
        <translation>P1 - 单晶圆形 通道 A 发射/接收</translation>
    </message>
    <message>
        <source>P1 - Mono Square Ch. A TX/RX</source>
        <translation>P1 - 单晶方形 通道 A 发射/接收</translation>
    </message>
    <message>
        <source>P1 - Phased-Array 1D</source>
        <translation>P1 - 相控阵 1D</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>PA</translation>
    </message>
    <message>
        <source>PA Probe</source>
        <translation>相控阵探头</translation>
    </message>
    <message>
        <source>PA, Full Rectified</source>
        <translation>PA，全波检波</translation>
    </message>
    <message>
        <source>PA, Full Rectified with Wedge</source>
        <translation>PA，全波检波，带楔块</translation>
    </message>
    <message>
        <source>PA/UT</source>
        <translation>PA/UT</translation>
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
        <translation>参数组</translation>
    </message>
    <message>
        <source>Param List</source>
        <translation>参数列表</translation>
    </message>
    <message>
        <source>Part Reference</source>
        <translation>工件参考</translation>
    </message>
    <message>
        <source>Part View</source>
        <translation>工件视图</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>部分</translation>
    </message>
    <message>
        <source>Path Mode</source>
        <translation>声程模式</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>PeakHold</source>
        <translation>峰值保持</translation>
    </message>
    <message>
        <source>Pending Charge</source>
        <translation>等待充电</translation>
    </message>
    <message>
        <source>Pending Discharge</source>
        <translation>等待放电</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Phased Array</source>
        <translation>相控阵</translation>
    </message>
    <message>
        <source>Phased-Array</source>
        <translation>相控阵</translation>
    </message>
    <message>
        <source>Phased-Array 1D</source>
        <translation>相控阵 1D</translation>
    </message>
    <message>
        <source>Phased-Array 2D</source>
        <translation>相控阵 2D</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Plan View</source>
        <translation>平面视图</translation>
    </message>
    <message>
        <source>Planar</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>板</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>正</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>探头</translation>
    </message>
    <message>
        <source>Probe View</source>
        <translation>探头视图</translation>
    </message>
    <message>
        <source>Probe spacing must be smaller than the diameter.</source>
        <translation>探头间距必须小于直径。</translation>
    </message>
    <message>
        <source>Probe1d</source>
        <translation>1D 探头</translation>
    </message>
    <message>
        <source>Probe2d</source>
        <translation>2D 探头</translation>
    </message>
    <message>
        <source>ProbeMono</source>
        <translation>单晶探头</translation>
    </message>
    <message>
        <source>ProbeMonoCircular</source>
        <translation>单晶圆形探头</translation>
    </message>
    <message>
        <source>Pulse Trig</source>
        <translation>脉冲触发</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Quadrature</source>
        <translation>正交</translation>
    </message>
    <message>
        <source>RX Delay Histogram</source>
        <translation>接收延时直方图</translation>
    </message>
    <message>
        <source>RX side</source>
        <translation>接收侧</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Record State</source>
        <translation>记录状态</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Ref</source>
        <translation>参考</translation>
    </message>
    <message>
        <source>Ref. A-Scan</source>
        <translation>参考 A-Scan</translation>
    </message>
    <message>
        <source>Reject State</source>
        <translation>抑制状态</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>远程</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>RunTime-Input</source>
        <translation>运行时输入</translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation>运行时</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>S/L-scan</source>
        <translation>S/L-Scan</translation>
    </message>
    <message>
        <source>S1 - Sectorial PE Gain</source>
        <translation>S1 - 扇形脉冲回波 增益</translation>
    </message>
    <message>
        <source>SC</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>SW Velocity</source>
        <translation>横波声速</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫查</translation>
    </message>
    <message>
        <source>Scan &amp; Index Axes</source>
        <translation>扫查轴和步进轴</translation>
    </message>
    <message>
        <source>Scan Axis Only</source>
        <translation>仅扫查轴</translation>
    </message>
    <message>
        <source>Scan Encoder</source>
        <translation>扫查编码器</translation>
    </message>
    <message>
        <source>Scan Trig</source>
        <translation>扫查触发</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>Scrolling B-scan</source>
        <translation>滚动 B-Scan</translation>
    </message>
    <message>
        <source>Scrolling C-scan</source>
        <translation>滚动 C-Scan</translation>
    </message>
    <message>
        <source>Scrolling D-scan</source>
        <translation>滚动 D-Scan</translation>
    </message>
    <message>
        <source>Scrolling End</source>
        <translation>滚动端视图</translation>
    </message>
    <message>
        <source>Scrolling TOFD</source>
        <translation>滚动 TOFD</translation>
    </message>
    <message>
        <source>Scrolling Thickness B-Scan</source>
        <translation>滚动厚度 B-Scan</translation>
    </message>
    <message>
        <source>Scrolling Top</source>
        <translation>滚动顶视图</translation>
    </message>
    <message>
        <source>Sectorial</source>
        <translation>扇形</translation>
    </message>
    <message>
        <source>Sectorial P&amp;C</source>
        <translation>扇形一发一收</translation>
    </message>
    <message>
        <source>Sectorial PE</source>
        <translation>扇形脉冲回波</translation>
    </message>
    <message>
        <source>Sensitivity Curve</source>
        <translation>灵敏度曲线</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>侧</translation>
    </message>
    <message>
        <source>Side Drilled Hole</source>
        <translation>横孔</translation>
    </message>
    <message>
        <source>Sider</source>
        <translation>并排</translation>
    </message>
    <message>
        <source>Siders</source>
        <translation>并排</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>银</translation>
    </message>
    <message>
        <source>Single U</source>
        <translation>单 U</translation>
    </message>
    <message>
        <source>Single V</source>
        <translation>单 V</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>斯洛伐克语</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>South</source>
        <translation>南</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>跨度</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Spherical Shaped Hole</source>
        <translation>球形孔</translation>
    </message>
    <message>
        <source>Spike</source>
        <translation>尖脉冲</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>斑点</translation>
    </message>
    <message>
        <source>Square-Wave</source>
        <translation>方波</translation>
    </message>
    <message>
        <source>Stacking</source>
        <translation>堆叠</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>钢</translation>
    </message>
    <message>
        <source>Steel, 1020</source>
        <translation>钢，1020</translation>
    </message>
    <message>
        <source>Steel, 1095</source>
        <translation>钢，1095</translation>
    </message>
    <message>
        <source>Steel, 302</source>
        <translation>钢，302</translation>
    </message>
    <message>
        <source>Steel, 347</source>
        <translation>钢，347</translation>
    </message>
    <message>
        <source>Steel, 410</source>
        <translation>钢，410</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Suppressive</source>
        <translation>抑制</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <source>TCG Calibration Curve</source>
        <translation>TCG 校准曲线</translation>
    </message>
    <message>
        <source>TCG Cursor</source>
        <translation>TCG 光标</translation>
    </message>
    <message>
        <source>TOFD</source>
        <translation>TOFD</translation>
    </message>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>TOFD 探头必须装在楔块上。</translation>
    </message>
    <message>
        <source>TX Delay Histogram</source>
        <translation>发射延时直方图</translation>
    </message>
    <message>
        <source>TX side</source>
        <translation>发射侧</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Thickness B-Scan</source>
        <translation>厚度 B-Scan</translation>
    </message>
    <message>
        <source>Time Based</source>
        <translation>基于时间</translation>
    </message>
    <message>
        <source>Tipsy Step</source>
        <translation>倾斜步距</translation>
    </message>
    <message>
        <source>Titanium</source>
        <translation>钛</translation>
    </message>
    <message>
        <source>Too few activated elements for linear scan.</source>
        <translation>线性扫查的激活阵元过少。</translation>
    </message>
    <message>
        <source>Too many activated elements for linear scan.</source>
        <translation>线性扫查的激活阵元过多。</translation>
    </message>
    <message>
        <source>Too many elements.</source>
        <translation>阵元过多。</translation>
    </message>
    <message>
        <source>Too many focal laws.</source>
        <translation>聚焦法则过多。</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top Left Row</source>
        <translation>左上行</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Top Right Column</source>
        <translation>右上列</translation>
    </message>
    <message>
        <source>Top Right Row</source>
        <translation>右上行</translation>
    </message>
    <message>
        <source>Top left Column</source>
        <translation>左上列</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Trundler 2</source>
        <translation>小车 2</translation>
    </message>
    <message>
        <source>Two wedges are incompatible.</source>
        <translation>两个楔块不兼容。</translation>
    </message>
    <message>
        <source>Type MAB Mini Angle Beam</source>
        <translation>MAB 型迷你斜探头试块</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>界面</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>UT</translation>
    </message>
    <message>
        <source>UT Probe</source>
        <translation>UT 探头</translation>
    </message>
    <message>
        <source>Unipolar+</source>
        <translation>单极+</translation>
    </message>
    <message>
        <source>Unipolar-</source>
        <translation>单极-</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Up Stream</source>
        <translation>上游</translation>
    </message>
    <message>
        <source>Upstream</source>
        <translation>上游</translation>
    </message>
    <message>
        <source>V1/5 (A2) Calibration</source>
        <translation>V1/5 (A2) 校准</translation>
    </message>
    <message>
        <source>V2 (A4) Calibration</source>
        <translation>V2 (A4) 校准</translation>
    </message>
    <message>
        <source>VW</source>
        <translation>VW</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Vertical Bottom</source>
        <translation>垂直向下</translation>
    </message>
    <message>
        <source>Vertical Top</source>
        <translation>垂直向上</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>目视</translation>
    </message>
    <message>
        <source>Visual+remote</source>
        <translation>目视+远程</translation>
    </message>
    <message>
        <source>Wedge</source>
        <translation>楔块</translation>
    </message>
    <message>
        <source>Wedge Delay Curve</source>
        <translation>楔块延时曲线</translation>
    </message>
    <message>
        <source>Wedge Reference</source>
        <translation>楔块参考</translation>
    </message>
    <message>
        <source>Wedge View</source>
        <translation>楔块视图</translation>
    </message>
    <message>
        <source>Wedge length must be smaller than the diameter.</source>
        <translation>楔块长度必须小于直径。</translation>
    </message>
    <message>
        <source>Wedge width must be smaller than the diameter.</source>
        <translation>楔块宽度必须小于直径。</translation>
    </message>
    <message>
        <source>West</source>
        <translation>西</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>轮式</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>宽</translation>
    </message>
    <message>
        <source>Wider</source>
        <translation>较宽</translation>
    </message>
    <message>
        <source>Widest</source>
        <translation>最宽</translation>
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
        <translation>年-月-日</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>锌</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>锆</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>db</source>
        <translation>db</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>调试</translation>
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
        <translation>扩展</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>over 16</source>
        <translation>16 次</translation>
    </message>
    <message>
        <source>over 2</source>
        <translation>2 次</translation>
    </message>
    <message>
        <source>over 32</source>
        <translation>32 次</translation>
    </message>
    <message>
        <source>over 4</source>
        <translation>4 次</translation>
    </message>
    <message>
        <source>over 8</source>
        <translation>8 次</translation>
    </message>
    <message>
        <source>replacement</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>un-typed Param</source>
        <translation>无类型参数</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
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
        <translation>ADDT (API 5UE) 校准状态</translation>
    </message>
    <message>
        <source>ADDT Cal Status</source>
        <translation>ADDT 校准状态</translation>
    </message>
    <message>
        <source>Calibration status of the ADDT (API 5UE).</source>
        <translation>ADDT (API 5UE) 的校准状态。</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthCalculated</name>
    <message>
        <source>Calculated Depth</source>
        <translation>计算深度</translation>
    </message>
    <message>
        <source>Depth calculated using API 5UE ADDT method.</source>
        <translation>用 API 5UE ADDT 方法计算的深度。</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTDepthReferencel</name>
    <message>
        <source>Depth Reference (Dr)</source>
        <translation>参考深度 (Dr)</translation>
    </message>
    <message>
        <source>Depth of Reference (Dr)</source>
        <translation>参考的深度 (Dr)</translation>
    </message>
    <message>
        <source>Depth of reference indicator</source>
        <translation>参考显示的深度</translation>
    </message>
</context>
<context>
    <name>Parameter::ADDTKFactor</name>
    <message>
        <source>A derived factor for calculating depth in API 5UE ADDT methdo.</source>
        <translation>按 API 5UE ADDT 方法计算深度的导出系数。</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>K 系数</translation>
    </message>
</context>
<context>
    <name>Parameter::AScanDisplayRange</name>
    <message>
        <source>Ampl. Range</source>
        <translation>幅度范围</translation>
    </message>
    <message>
        <source>Amplitude Display Range</source>
        <translation>幅度显示范围</translation>
    </message>
    <message>
        <source>Maximum Amplitude value displayed.</source>
        <translation>显示的最大幅度值。</translation>
    </message>
</context>
<context>
    <name>Parameter::AcquisitionFreqSelect</name>
    <message>
        <source>Acq. Freq.</source>
        <translation>采集频率</translation>
    </message>
    <message>
        <source>Acquisition Frequency</source>
        <translation>采集频率</translation>
    </message>
    <message>
        <source>Changes the precision of beamforming and sample rate of A-scan data. This will affect the accuracy of sizing and depth indications.</source>
        <translation>改变波束形成的精度和 A-Scan 数据的采样率。这会影响定量和深度显示的准确度。</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivateStraightening</name>
    <message>
        <source>Activate Straightening</source>
        <translation>启用拉直</translation>
    </message>
    <message>
        <source>Activate the straightening feature. The straightened data is shown in the TOFD view.</source>
        <translation>启用拉直功能。拉直后的数据显示在 TOFD 视图中。</translation>
    </message>
</context>
<context>
    <name>Parameter::ActivatedElements</name>
    <message>
        <source>Nb Active Elmt</source>
        <translation>激活阵元数</translation>
    </message>
    <message>
        <source>Number of active elements used to create each beam in L-scan. Active elements sweep along array.</source>
        <translation>L-Scan 中生成每条波束所用的激活阵元数。激活阵元沿阵列扫描。</translation>
    </message>
</context>
<context>
    <name>Parameter::Active</name>
    <message>
        <source>Enable Time-Corrected Gain.</source>
        <translation>启用时间校正增益 (TCG)。</translation>
    </message>
    <message>
        <source>TCG Curves</source>
        <translation>TCG 曲线</translation>
    </message>
</context>
<context>
    <name>Parameter::AdaptFollowPeak</name>
    <message>
        <source>Gate Adaptative Follow Peak</source>
        <translation>闸门自适应跟随峰值</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal.</source>
        <translation>启用后，闸门将尝试重新定位到峰值信号上。</translation>
    </message>
</context>
<context>
    <name>Parameter::Amplitude</name>
    <message>
        <source>Level</source>
        <translation>电平</translation>
    </message>
</context>
<context>
    <name>Parameter::AnalysisReplayFrameRate</name>
    <message>
        <source>Frame rate used when replaying a UTDATA file.</source>
        <translation>回放 UTDATA 文件时使用的帧率。</translation>
    </message>
    <message>
        <source>Replay Frame Rate</source>
        <translation>回放帧率</translation>
    </message>
</context>
<context>
    <name>Parameter::Angle</name>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>%1 Angle</source>
        <translation>%1 角度</translation>
    </message>
    <message>
        <source>%1 Bevel Angle</source>
        <translation>%1 坡口角度</translation>
    </message>
    <message>
        <source>Bevel angle calculated from root gap side.</source>
        <translation>从根部间隙一侧计算的坡口角度。</translation>
    </message>
</context>
<context>
    <name>Parameter::AngularResolution</name>
    <message>
        <source>Angular resolution. Defines the step between each angle.</source>
        <translation>角度分辨率。定义各角度之间的步距。</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationAmplAbsolute</name>
    <message>
        <source>Absolute Logic</source>
        <translation>绝对逻辑</translation>
    </message>
    <message>
        <source>Process all amplitudes as absolute (positive).</source>
        <translation>将所有幅度按绝对值（正值）处理。</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDbInverted</name>
    <message>
        <source>Invert dB defect detection logic.</source>
        <translation>反转 dB 缺陷检测逻辑。</translation>
    </message>
    <message>
        <source>Invert logic</source>
        <translation>反转逻辑</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationDefectDetectMode</name>
    <message>
        <source>Defect Detect Mode</source>
        <translation>缺陷检测模式</translation>
    </message>
    <message>
        <source>Defect Detection Mode</source>
        <translation>缺陷检测模式</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationThresholdAmpl</name>
    <message>
        <source>%1 Amplitude</source>
        <translation>%1 幅度</translation>
    </message>
    <message>
        <source>Choose the annotation's %1 amplitude.</source>
        <translation>选择标注的%1幅度。</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationThresholdDepth</name>
    <message>
        <source>%1 Depth</source>
        <translation>%1 深度</translation>
    </message>
    <message>
        <source>Choose the annotation's %1 depth.</source>
        <translation>选择标注的%1深度。</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationdbAtt</name>
    <message>
        <source>Choose the dB attenuation.</source>
        <translation>选择 dB 衰减。</translation>
    </message>
    <message>
        <source>dB attenuation</source>
        <translation>dB 衰减</translation>
    </message>
</context>
<context>
    <name>Parameter::AnnotationsInfo</name>
    <message>
        <source>Annotations Info</source>
        <translation>标注信息</translation>
    </message>
    <message>
        <source>Insert the position of annotations into the report.</source>
        <translation>在报告中插入标注的位置。</translation>
    </message>
</context>
<context>
    <name>Parameter::AspectRatioModeToggle</name>
    <message>
        <source>Fixed aspect ratio</source>
        <translation>固定纵横比</translation>
    </message>
    <message>
        <source>Toggle between fixed aspect ratio and scaled aspect ratio.</source>
        <translation>在固定纵横比与缩放纵横比之间切换。</translation>
    </message>
</context>
<context>
    <name>Parameter::AutoHideMenus</name>
    <message>
        <source>Auto-Hide Menus</source>
        <translation>自动隐藏菜单</translation>
    </message>
    <message>
        <source>Hide the menu panel when ultrasonic views are shown.</source>
        <translation>显示超声视图时隐藏菜单面板。</translation>
    </message>
</context>
<context>
    <name>Parameter::Averaging</name>
    <message>
        <source>Averaging</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Number of A-Scan waveforms used for averaging.</source>
        <translation>用于平均的 A-Scan 波形数。</translation>
    </message>
    <message>
        <source>Signal Averaging</source>
        <translation>信号平均</translation>
    </message>
</context>
<context>
    <name>Parameter::Axis</name>
    <message>
        <source>Axis</source>
        <translation>轴</translation>
    </message>
    <message>
        <source>The axis represented by this ruler.</source>
        <translation>此标尺所表示的轴。</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisDisplay</name>
    <message>
        <source>XYZ Axis</source>
        <translation>XYZ 轴</translation>
    </message>
    <message>
        <source>Enable axis display.</source>
        <translation>启用坐标轴显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::AxisName</name>
    <message>
        <source>%1 Axis Name</source>
        <translation>%1 轴名称</translation>
    </message>
    <message>
        <source>The name of the %1 axis. For identification purposes only.</source>
        <translation>%1 轴的名称。仅用于标识。</translation>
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
        <translation>后部高度</translation>
    </message>
    <message>
        <source>Height of the Side-Left corner of the wedge.</source>
        <translation>楔块左侧角的高度。</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDisplay</name>
    <message>
        <source>Beams</source>
        <translation>波束</translation>
    </message>
    <message>
        <source>Enable beam(s) display.</source>
        <translation>启用波束显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamDivergence</name>
    <message>
        <source>Beam Divergence</source>
        <translation>波束扩散</translation>
    </message>
    <message>
        <source>Beam divergence coefficient used by the TOFD beam representation.</source>
        <translation>TOFD 波束显示所用的波束扩散系数。</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamExtractor</name>
    <message>
        <source>Beam</source>
        <translation>波束</translation>
    </message>
    <message>
        <source>Number of the reference beam that will be used to calibrate the velocity.</source>
        <translation>用于校准声速的参考波束编号。</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Angle of the reference beam that will be used to calibrate the velocity.</source>
        <translation>用于校准声速的参考波束角度。</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamId</name>
    <message>
        <source>Focal Law</source>
        <translation>聚焦法则</translation>
    </message>
    <message>
        <source>Beam to show in 3D view representation.</source>
        <translation>在 3D 视图中显示的波束。</translation>
    </message>
</context>
<context>
    <name>Parameter::BeamQty</name>
    <message>
        <source>the active elements %1 to %2, %3 to a beam, make %4 beams, more than the %5 the device takes. Use fewer active elements or more to a beam on the Scan page.</source>
        <translation>激活阵元 %1 至 %2、每个波束 %3 个，产生 %4 个波束，超过设备允许的 %5 个。请在扫查页面减少激活阵元或增加每个波束的阵元数。</translation>
    </message>
    <message>
        <source>the scan makes %1 beams, more than the %2 the device takes. Lower the number of beams on the Scan page.</source>
        <translation>扫查产生 %1 个波束，超过设备允许的 %2 个。请在扫查页面减少波束数量。</translation>
    </message>
    <message>
        <source>the angles from %1 to %2 at a resolution of %3 make %4 beams, more than the %5 the device takes. Raise the angular resolution or narrow the angles on the Scan page.</source>
        <translation>从 %1 到 %2、分辨率为 %3 的角度产生 %4 个波束，超过设备允许的 %5 个。请在扫查页面增大角度分辨率或缩小角度范围。</translation>
    </message>
    <message>
        <source>Beam Qty.</source>
        <translation>波束数</translation>
    </message>
    <message>
        <source>Number of Beams</source>
        <translation>波束数量</translation>
    </message>
    <message>
        <source>Number of ultrasound beams making for your scan. Same as number of focal laws. Try to keep between 100 and 300 per scan.</source>
        <translation>扫查所用的超声波束数量，与聚焦法则数相同。每个扫查尽量保持在 100 到 300 之间。</translation>
    </message>
</context>
<context>
    <name>Parameter::Bit</name>
    <message>
        <source>Ele. %1 Active</source>
        <translation>阵元 %1 激活</translation>
    </message>
    <message>
        <source>Element %1 Active</source>
        <translation>阵元 %1 激活</translation>
    </message>
</context>
<context>
    <name>Parameter::BondingRatioReference</name>
    <message>
        <source>Bonding Ratio Ref.</source>
        <translation>粘接率参考</translation>
    </message>
    <message>
        <source>Bonding Ratio Reference</source>
        <translation>粘接率参考</translation>
    </message>
    <message>
        <source>Choose the reference of the bonding ratio.</source>
        <translation>选择粘接率的参考。</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomBevelWidth</name>
    <message>
        <source>Bottom Bevel Width</source>
        <translation>底部坡口宽度</translation>
    </message>
    <message>
        <source>Length of bottom bevel from one side to the other, including the gap.</source>
        <translation>底部坡口从一侧到另一侧的长度，包括间隙。</translation>
    </message>
</context>
<context>
    <name>Parameter::BottomRuler</name>
    <message>
        <source>Bottom Ruler</source>
        <translation>底部标尺</translation>
    </message>
    <message>
        <source>Enable bottom ruler display.</source>
        <translation>启用底部标尺显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::BounceNbSkips</name>
    <message>
        <source>Maximum Number of Beam Reflexion in the part displayed in 3D view.</source>
        <translation>3D 视图中显示的波束在工件内的最大反射次数。</translation>
    </message>
    <message>
        <source>Maximum Number of Bounce</source>
        <translation>最大反射次数</translation>
    </message>
    <message>
        <source>Nb Bounce Max</source>
        <translation>最大反射数</translation>
    </message>
</context>
<context>
    <name>Parameter::BrowserFilter</name>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Only display files of the specified type.</source>
        <translation>仅显示指定类型的文件。</translation>
    </message>
</context>
<context>
    <name>Parameter::BrowserOrder</name>
    <message>
        <source>File sorting order</source>
        <translation>文件排序方式</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>排序依据</translation>
    </message>
</context>
<context>
    <name>Parameter::BucketsPerBeam</name>
    <message>
        <source>Number of Samples</source>
        <translation>采样点数</translation>
    </message>
    <message>
        <source>Number of samples per A-scan. Try to keep this as low as possible by using sub-sampling.</source>
        <translation>每个 A-Scan 的采样点数。请通过降采样尽量保持较低。</translation>
    </message>
    <message>
        <source>Sample Qty.</source>
        <translation>采样点数</translation>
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
        <translation>校准试块序列号</translation>
    </message>
    <message>
        <source>Calibration Block Serial #</source>
        <translation>校准试块序列号</translation>
    </message>
    <message>
        <source>Serial number of the calibration block. Printed in the report.</source>
        <translation>校准试块的序列号。打印在报告中。</translation>
    </message>
</context>
<context>
    <name>Parameter::CalBlockType</name>
    <message>
        <source>Cal. Block Type</source>
        <translation>校准试块类型</translation>
    </message>
    <message>
        <source>Calibration Block Type</source>
        <translation>校准试块类型</translation>
    </message>
    <message>
        <source>Type of calibration block being used. Printed in the report.</source>
        <translation>所用校准试块的类型。打印在报告中。</translation>
    </message>
</context>
<context>
    <name>Parameter::CalGain</name>
    <message>
        <source>Gain used when calibrating the TCG curves.</source>
        <translation>校准 TCG 曲线时使用的增益。</translation>
    </message>
    <message>
        <source>TCG Cal Gain</source>
        <translation>TCG 校准增益</translation>
    </message>
    <message>
        <source>TCG Calib Gain</source>
        <translation>TCG 校准增益</translation>
    </message>
</context>
<context>
    <name>Parameter::CalStatus</name>
    <message>
        <source>Calibration status of the TCG curves.</source>
        <translation>TCG 曲线的校准状态。</translation>
    </message>
    <message>
        <source>Indicates whether the velocity calibration is valid.</source>
        <translation>指示声速校准是否有效。</translation>
    </message>
    <message>
        <source>TCG Cal Status</source>
        <translation>TCG 校准状态</translation>
    </message>
    <message>
        <source>Velocity Cal Status</source>
        <translation>声速校准状态</translation>
    </message>
    <message>
        <source>Velocity Calibration Status</source>
        <translation>声速校准状态</translation>
    </message>
</context>
<context>
    <name>Parameter::CalibrationType</name>
    <message>
        <source>Velocity calibration with thickness reflectors cannot be used with an angular wedge.</source>
        <translation>使用厚度反射体的声速校准不能与角度楔块一起使用。</translation>
    </message>
    <message>
        <source>Velocity calibration with radius reflectors cannot be used without an angular wedge.</source>
        <translation>使用半径反射体的声速校准必须使用角度楔块。</translation>
    </message>
    <message>
        <source>Calibration Type</source>
        <translation>校准类型</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the TCG calibration.</source>
        <translation>选择 TCG 校准所用的反射体类型。</translation>
    </message>
    <message>
        <source>Select the kind of reflectors used for the velocity calibration.</source>
        <translation>选择声速校准所用的反射体类型。</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>Parameter::CircularRuler</name>
    <message>
        <source>Circular Ruler</source>
        <translation>圆形标尺</translation>
    </message>
    <message>
        <source>Enable circular ruler display. N.B.: In L-scan, this cursor selects a specific beam.</source>
        <translation>启用圆形标尺显示。注：在 L-Scan 中，此光标用于选择特定波束。</translation>
    </message>
</context>
<context>
    <name>Parameter::ClipperPowerDissipation</name>
    <message>
        <source>Power Circuit load</source>
        <translation>功率电路负载</translation>
    </message>
</context>
<context>
    <name>Parameter::Color</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>The color of the cursor.</source>
        <translation>光标的颜色。</translation>
    </message>
</context>
<context>
    <name>Parameter::Component</name>
    <message>
        <source>Component</source>
        <translation>部件</translation>
    </message>
    <message>
        <source>Identifier for the component currently being inspected. Printed in the report.</source>
        <translation>当前被检部件的标识。打印在报告中。</translation>
    </message>
</context>
<context>
    <name>Parameter::Connector</name>
    <message>
        <source>Only one probe is allowed per mono-element connector.</source>
        <translation>每个单晶接口只允许一个探头。</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>连接到</translation>
    </message>
    <message>
        <source>Probe connector ID, as written on the side of the device.</source>
        <translation>探头接口 ID，如设备侧面所标。</translation>
    </message>
</context>
<context>
    <name>Parameter::ConstantGainSlope</name>
    <message>
        <source>Gain Increase</source>
        <translation>增益增量</translation>
    </message>
    <message>
        <source>Slope of the Time Corrected Gain (TCG) curve.</source>
        <translation>时间校正增益 (TCG) 曲线的斜率。</translation>
    </message>
</context>
<context>
    <name>Parameter::ContactSurface</name>
    <message>
        <source>Contact Surface</source>
        <translation>接触面</translation>
    </message>
    <message>
        <source>Planar, axial or circumferential wedge interface. Parallel weld on pipe = axial. Seam weld = circumferential.</source>
        <translation>平面、轴向或周向的楔块接触面。管道上的纵向焊缝 = 轴向。环焊缝 = 周向。</translation>
    </message>
</context>
<context>
    <name>Parameter::Contouring</name>
    <message>
        <source>Activates signal contouring (Rectified signal only).</source>
        <translation>启用信号轮廓（仅限检波信号）。</translation>
    </message>
    <message>
        <source>Cont. Decay Rate</source>
        <translation>轮廓衰减率</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>轮廓</translation>
    </message>
    <message>
        <source>Contouring amplitude decay rate (higher means steeper).</source>
        <translation>轮廓幅度衰减率（越大越陡）。</translation>
    </message>
    <message>
        <source>Contouring decay rate</source>
        <translation>轮廓衰减率</translation>
    </message>
</context>
<context>
    <name>Parameter::CouplantName</name>
    <message>
        <source>Couplant</source>
        <translation>耦合剂</translation>
    </message>
    <message>
        <source>Couplant brand and type used for this inspection. Printed in the report.</source>
        <translation>本次检测所用耦合剂的品牌和类型。打印在报告中。</translation>
    </message>
</context>
<context>
    <name>Parameter::CsvExportMode</name>
    <message>
        <source>CSV Export Mode</source>
        <translation>CSV 导出模式</translation>
    </message>
    <message>
        <source>Generate a CSV file of the Config or the Data.</source>
        <translation>生成配置或数据的 CSV 文件。</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorPos</name>
    <message>
        <source>%1 coordinate of the %2 cursor.</source>
        <translation>%2 光标的 %1 坐标。</translation>
    </message>
    <message>
        <source>Outside the part</source>
        <translation>在工件之外</translation>
    </message>
    <message>
        <source>The cursor position %1, in Cursor %2, is at an invalid position.</source>
        <translation>光标 %2 中的光标位置 %1 处于无效位置。</translation>
    </message>
    <message>
        <source>The cursor position %1, which is not yet attached to any Cursor, is at an invalid position.</source>
        <translation>尚未附加到任何光标的光标位置 %1 处于无效位置。</translation>
    </message>
    <message>
        <source>Surface Dist</source>
        <translation>表面距离</translation>
    </message>
    <message>
        <source>Y Location</source>
        <translation>Y 位置</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Start Depth</source>
        <translation>起始深度</translation>
    </message>
    <message>
        <source>Stop Depth</source>
        <translation>终止深度</translation>
    </message>
    <message>
        <source>Start Surface Dist</source>
        <translation>起始表面距离</translation>
    </message>
    <message>
        <source>Stop Surface Dist</source>
        <translation>终止表面距离</translation>
    </message>
    <message>
        <source>True Depth</source>
        <translation>真实深度</translation>
    </message>
    <message>
        <source>True Start Depth</source>
        <translation>起始真实深度</translation>
    </message>
    <message>
        <source>True Stop Depth</source>
        <translation>终止真实深度</translation>
    </message>
    <message>
        <source>Focal Law</source>
        <translation>聚焦法则</translation>
    </message>
    <message>
        <source>Start Focal Law</source>
        <translation>起始聚焦法则</translation>
    </message>
    <message>
        <source>Stop Focal Law</source>
        <translation>终止聚焦法则</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>Enc. Index Axis</source>
        <translation>编码步进轴</translation>
    </message>
    <message>
        <source>Enc. Scan Axis</source>
        <translation>编码扫查轴</translation>
    </message>
    <message>
        <source>Gate Start</source>
        <translation>闸门起点</translation>
    </message>
    <message>
        <source>Gate Stop</source>
        <translation>闸门终点</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>声程</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>起始声程</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>终止声程</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>起始角度</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>终止角度</translation>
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
        <translation>光标的类型。</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>Parameter::CursorsInfo</name>
    <message>
        <source>Cursors Info</source>
        <translation>光标信息</translation>
    </message>
    <message>
        <source>Insert the position of cursors into the report.</source>
        <translation>在报告中插入光标的位置。</translation>
    </message>
</context>
<context>
    <name>Parameter::CustomizeWedge</name>
    <message>
        <source>Allow specification of the entire wedge geometry (only useful for 3d representation).</source>
        <translation>允许指定完整的楔块几何（仅用于 3D 显示）。</translation>
    </message>
    <message>
        <source>Customize Wedge?</source>
        <translation>自定义楔块？</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngle</name>
    <message>
        <source>Cut Angle</source>
        <translation>切割角</translation>
    </message>
    <message>
        <source>Defines actual machined angle of the wedge, excluding roof angle.</source>
        <translation>定义楔块实际加工的角度，不含顶角。</translation>
    </message>
</context>
<context>
    <name>Parameter::CutAngleOutput</name>
    <message>
        <source>By using this wedge, ultrasounds would not penetrate the current part (Angles, velocities or wave mode incompatible with Snell law).</source>
        <translation>使用此楔块时，超声波无法进入当前工件（角度、声速或波型与斯涅尔定律不相容）。</translation>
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
        <translation>DAC 曲线</translation>
    </message>
    <message>
        <source>Enable use of Distance Amplitude Correction.</source>
        <translation>启用距离幅度校正 (DAC)。</translation>
    </message>
</context>
<context>
    <name>Parameter::DACAlarmActive</name>
    <message>
        <source>DAC Alarm Active</source>
        <translation>启用 DAC 报警</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DAC curve.</source>
        <translation>当峰值越过 DAC 曲线时启用报警。</translation>
    </message>
</context>
<context>
    <name>Parameter::DACCalStatus</name>
    <message>
        <source>Calibration status of the DAC curves.</source>
        <translation>DAC 曲线的校准状态。</translation>
    </message>
    <message>
        <source>DAC Cal Status</source>
        <translation>DAC 校准状态</translation>
    </message>
</context>
<context>
    <name>Parameter::DACInfo</name>
    <message>
        <source>DAC Info</source>
        <translation>DAC 信息</translation>
    </message>
    <message>
        <source>Insert the DAC (Distance Amplitude Curve) details into the report (if any).</source>
        <translation>在报告中插入 DAC（距离幅度曲线）的详细信息（如有）。</translation>
    </message>
</context>
<context>
    <name>Parameter::DACInterpolate</name>
    <message>
        <source>Create DAC curves for all focal laws based on existing DAC curves.</source>
        <translation>根据已有 DAC 曲线为所有聚焦法则创建 DAC 曲线。</translation>
    </message>
    <message>
        <source>DAC Inter.</source>
        <translation>DAC 插值</translation>
    </message>
    <message>
        <source>DAC Interpolation</source>
        <translation>DAC 插值</translation>
    </message>
</context>
<context>
    <name>Parameter::DACLinear</name>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Link points with straight lines instead of curves.</source>
        <translation>用直线而非曲线连接各点。</translation>
    </message>
</context>
<context>
    <name>Parameter::DACNbrSubdac</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>子级数</translation>
    </message>
    <message>
        <source>The number of intermediate DAC curves to show in addition to the main DAC curve.</source>
        <translation>除主 DAC 曲线外要显示的中间 DAC 曲线数。</translation>
    </message>
</context>
<context>
    <name>Parameter::DACOrTCGSelection</name>
    <message>
        <source>Curve Type</source>
        <translation>曲线类型</translation>
    </message>
    <message>
        <source>TCG (Time Correction Gain), DAC (Distance Amplitude Correction) or DGS (Distance Gain Size).</source>
        <translation>TCG（时间校正增益）、DAC（距离幅度校正）或 DGS（距离增益尺寸）。</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>增益增大时校正曲线形状。</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>参考校正</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>参考校正</translation>
    </message>
</context>
<context>
    <name>Parameter::DACRefGain</name>
    <message>
        <source>DAC Ref Gain</source>
        <translation>DAC 参考增益</translation>
    </message>
</context>
<context>
    <name>Parameter::DACSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>当曲线低于 20% 时提升增益。</translation>
    </message>
    <message>
        <source>Split DAC</source>
        <translation>分段 DAC</translation>
    </message>
</context>
<context>
    <name>Parameter::DACUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>子级单位</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DAC curves.</source>
        <translation>用于表示中间 DAC 曲线高度的单位制。</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSActive</name>
    <message>
        <source>DGS Curves</source>
        <translation>DGS 曲线</translation>
    </message>
    <message>
        <source>Enable use of DGS (Distance Gain Size).</source>
        <translation>启用 DGS（距离增益尺寸）。</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSAlarmActive</name>
    <message>
        <source>DGS Alarm Active</source>
        <translation>启用 DGS 报警</translation>
    </message>
    <message>
        <source>Enable alarms when a peak crosses the DGS curve.</source>
        <translation>当峰值越过 DGS 曲线时启用报警。</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSCalStatus</name>
    <message>
        <source>Calibration status of the DGS curves.</source>
        <translation>DGS 曲线的校准状态。</translation>
    </message>
    <message>
        <source>DGS Cal Status</source>
        <translation>DGS 校准状态</translation>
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
        <translation>Delta Vk - 曲面的幅度修正。</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInfo</name>
    <message>
        <source>DGS Info</source>
        <translation>DGS 信息</translation>
    </message>
    <message>
        <source>Insert the DGS details into the report (if any).</source>
        <translation>在报告中插入 DGS 的详细信息（如有）。</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSInterpolate</name>
    <message>
        <source>Create DGS curves for all focal laws based on existing DGS curves.</source>
        <translation>根据已有 DGS 曲线为所有聚焦法则创建 DGS 曲线。</translation>
    </message>
    <message>
        <source>DGS Inter.</source>
        <translation>DGS 插值</translation>
    </message>
    <message>
        <source>DGS Interpolation</source>
        <translation>DGS 插值</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSMatAtt</name>
    <message>
        <source>Mat. Attenuation</source>
        <translation>材料衰减</translation>
    </message>
    <message>
        <source>Material Attenuation</source>
        <translation>材料衰减</translation>
    </message>
    <message>
        <source>Material Attenuation.</source>
        <translation>材料衰减。</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNbrSubDGS</name>
    <message>
        <source>Nb Sub-levels</source>
        <translation>子级数</translation>
    </message>
    <message>
        <source>The number of intermediate DGS curves to show in addition to the main DGS curve.</source>
        <translation>除主 DGS 曲线外要显示的中间 DGS 曲线数。</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSNfl</name>
    <message>
        <source>Near Field Len.</source>
        <translation>近场长度</translation>
    </message>
    <message>
        <source>Near Field Length</source>
        <translation>近场长度</translation>
    </message>
    <message>
        <source>The Probe Near Field Length.</source>
        <translation>探头的近场长度。</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSPed</name>
    <message>
        <source>Probe Eff. Dia.</source>
        <translation>探头有效直径</translation>
    </message>
    <message>
        <source>Probe Effective Diameter</source>
        <translation>探头有效直径</translation>
    </message>
    <message>
        <source>The Probe Effective Diameter.</source>
        <translation>探头的有效直径。</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSProbeSensitivity</name>
    <message>
        <source>Probe Sensitivity</source>
        <translation>探头灵敏度</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefCorrect</name>
    <message>
        <source>Enables correction of the curve shape when Gain is increased.</source>
        <translation>增益增大时校正曲线形状。</translation>
    </message>
    <message>
        <source>Ref Correct</source>
        <translation>参考校正</translation>
    </message>
    <message>
        <source>Reference Correction</source>
        <translation>参考校正</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefGain</name>
    <message>
        <source>DGS Ref Gain</source>
        <translation>DGS 参考增益</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefSize</name>
    <message>
        <source>Ref Size</source>
        <translation>参考尺寸</translation>
    </message>
    <message>
        <source>Reference Reflector Size</source>
        <translation>参考反射体尺寸</translation>
    </message>
    <message>
        <source>Reference Reflector Size.</source>
        <translation>参考反射体尺寸。</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRefType</name>
    <message>
        <source>DGS Reference Reflector Type.</source>
        <translation>DGS 参考反射体类型。</translation>
    </message>
    <message>
        <source>Ref Type</source>
        <translation>参考类型</translation>
    </message>
    <message>
        <source>Test Reference Type</source>
        <translation>测试参考类型</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSRegLevel</name>
    <message>
        <source>Equiv. Refl. Size</source>
        <translation>当量反射体尺寸</translation>
    </message>
    <message>
        <source>Equivalent Reflector Size</source>
        <translation>当量反射体尺寸</translation>
    </message>
    <message>
        <source>Registration Level - Equivalent Reflector Size.</source>
        <translation>记录水平 - 当量反射体尺寸。</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSShow</name>
    <message>
        <source>Show DGS</source>
        <translation>显示 DGS</translation>
    </message>
    <message>
        <source>Display DGS Curve</source>
        <translation>显示 DGS 曲线</translation>
    </message>
    <message>
        <source>Shows or hides the DGS Curve in the A-Scan.</source>
        <translation>在 A-Scan 中显示或隐藏 DGS 曲线。</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSSplit</name>
    <message>
        <source>Boost the gain when the curve gets below 20%.</source>
        <translation>当曲线低于 20% 时提升增益。</translation>
    </message>
    <message>
        <source>Split DGS</source>
        <translation>分段 DGS</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbAtt</name>
    <message>
        <source>TB Attenuation</source>
        <translation>试块衰减</translation>
    </message>
    <message>
        <source>Test Block Attenuation.</source>
        <translation>试块衰减。</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSTbVel</name>
    <message>
        <source>TB Velocity</source>
        <translation>试块声速</translation>
    </message>
    <message>
        <source>Test Block Velocity</source>
        <translation>试块声速</translation>
    </message>
    <message>
        <source>Test Block Velocity.</source>
        <translation>试块声速。</translation>
    </message>
</context>
<context>
    <name>Parameter::DGSUnits</name>
    <message>
        <source>Sublevel Units</source>
        <translation>子级单位</translation>
    </message>
    <message>
        <source>The unit system used to qualify the height of intermediate DGS curves.</source>
        <translation>用于表示中间 DGS 曲线高度的单位制。</translation>
    </message>
</context>
<context>
    <name>Parameter::DacShow</name>
    <message>
        <source>Show DAC</source>
        <translation>显示 DAC</translation>
    </message>
    <message>
        <source>Display DAC Curve</source>
        <translation>显示 DAC 曲线</translation>
    </message>
    <message>
        <source>Shows or hides the DAC Curve in the A-Scan view.</source>
        <translation>在 A-Scan 视图中显示或隐藏 DAC 曲线。</translation>
    </message>
</context>
<context>
    <name>Parameter::DataRes</name>
    <message>
        <source>8 bit (256) or 16 bit (65536).</source>
        <translation>8 位 (256) 或 16 位 (65536)。</translation>
    </message>
    <message>
        <source>Data Res</source>
        <translation>数据分辨率</translation>
    </message>
    <message>
        <source>Data Resolution</source>
        <translation>数据分辨率</translation>
    </message>
</context>
<context>
    <name>Parameter::DateFormat</name>
    <message>
        <source>Date Format</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>Date format used in the Unit Status Indicator and in the reports.</source>
        <translation>仪器状态指示器和报告中使用的日期格式。</translation>
    </message>
</context>
<context>
    <name>Parameter::DateOfRecording</name>
    <message>
        <source>Date of Recording</source>
        <translation>记录日期</translation>
    </message>
    <message>
        <source>Date and time of data acquisition.</source>
        <translation>数据采集的日期和时间。</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultDepthPalette</name>
    <message>
        <source>Default Depth Palette</source>
        <translation>默认深度调色板</translation>
    </message>
    <message>
        <source>The default palette used when initializing new depth views.</source>
        <translation>初始化新深度视图时使用的默认调色板。</translation>
    </message>
</context>
<context>
    <name>Parameter::DefaultPalette</name>
    <message>
        <source>Default Amp. Palette</source>
        <translation>默认幅度调色板</translation>
    </message>
    <message>
        <source>Default Amplitude Palette</source>
        <translation>默认幅度调色板</translation>
    </message>
    <message>
        <source>The default palette used when initializing new amplitude views.</source>
        <translation>初始化新幅度视图时使用的默认调色板。</translation>
    </message>
</context>
<context>
    <name>Parameter::Delay</name>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Enable delay display.</source>
        <translation>启用延时显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::DelayOffset</name>
    <message>
        <source>Delay for fine tuning the starting position of the acquisition.</source>
        <translation>用于微调采集起始位置的延时。</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>零点</translation>
    </message>
</context>
<context>
    <name>Parameter::DepthAmplitude</name>
    <message>
        <source>Depth/Amp Mode</source>
        <translation>深度/幅度模式</translation>
    </message>
    <message>
        <source>Depth/Amplitude Mode</source>
        <translation>深度/幅度模式</translation>
    </message>
    <message>
        <source>Toggles the extraction mode for the view.</source>
        <translation>切换视图的提取模式。</translation>
    </message>
    <message>
        <source>Palette Pos.</source>
        <translation>调色板位置</translation>
    </message>
    <message>
        <source>Palette Position</source>
        <translation>调色板位置</translation>
    </message>
    <message>
        <source>Determine where the color palette will be displayed in view.</source>
        <translation>确定颜色调色板在视图中的显示位置。</translation>
    </message>
</context>
<context>
    <name>Parameter::DepthPath</name>
    <message>
        <source>Depth/Path Mode</source>
        <translation>深度/声程模式</translation>
    </message>
    <message>
        <source>Toggles the display of depth or path based measures.</source>
        <translation>切换基于深度或声程的测量显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::DimensionDisplay</name>
    <message>
        <source>Dimensions</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Enable dimensions display.</source>
        <translation>启用尺寸显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::Direction</name>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Direction of the weld.</source>
        <translation>焊缝的方向。</translation>
    </message>
    <message>
        <source>Weld Direction</source>
        <translation>焊缝方向</translation>
    </message>
</context>
<context>
    <name>Parameter::Display</name>
    <message>
        <source>Display ruler</source>
        <translation>显示标尺</translation>
    </message>
    <message>
        <source>Whether or not we should show this ruler.</source>
        <translation>是否显示此标尺。</translation>
    </message>
</context>
<context>
    <name>Parameter::DisplayMode</name>
    <message>
        <source>Display Mode</source>
        <translation>显示模式</translation>
    </message>
    <message>
        <source>Sets a specific viewing mode for the 3D display.</source>
        <translation>为 3D 显示设置特定的查看模式。</translation>
    </message>
</context>
<context>
    <name>Parameter::Distance</name>
    <message>
        <source>%1 Distance</source>
        <translation>%1 距离</translation>
    </message>
    <message>
        <source>The acquisition distance on axis %1, refering to (Axis %1 Start)</source>
        <translation>轴 %1 上的采集距离，相对于（轴 %1 起点）</translation>
    </message>
</context>
<context>
    <name>Parameter::DotsGrid</name>
    <message>
        <source>Dots Grid</source>
        <translation>点网格</translation>
    </message>
    <message>
        <source>Enable Dots grid display.</source>
        <translation>启用点网格显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::DoubleResolution</name>
    <message>
        <source>Double Resolution cannot be active if only one element is used.</source>
        <translation>只使用一个阵元时不能启用双倍分辨率。</translation>
    </message>
    <message>
        <source>Double Res</source>
        <translation>双倍分辨率</translation>
    </message>
    <message>
        <source>Double Resolution</source>
        <translation>双倍分辨率</translation>
    </message>
    <message>
        <source>Option to double the effective resolution of the array by applying alternate odd and even aperture sizes.</source>
        <translation>通过交替使用奇数和偶数孔径尺寸使阵列的有效分辨率加倍的选项。</translation>
    </message>
</context>
<context>
    <name>Parameter::ERS</name>
    <message>
        <source>No equivalent reflector size was found.</source>
        <translation>未找到当量反射体尺寸。</translation>
    </message>
    <message>
        <source>DGS is not active.</source>
        <translation>DGS 未启用。</translation>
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
        <translation>%1：阵元掩码“%2”包含 0 或 1 以外的字符</translation>
    </message>
    <message>
        <source>All elements of the probe are disabled</source>
        <translation>探头的所有阵元均已禁用</translation>
    </message>
    <message>
        <source>Ele. Act. Mask</source>
        <translation>阵元激活掩码</translation>
    </message>
    <message>
        <source>Element Activation Mask</source>
        <translation>阵元激活掩码</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementDisplay</name>
    <message>
        <source>Elements</source>
        <translation>阵元</translation>
    </message>
    <message>
        <source>Enable element(s) display.</source>
        <translation>启用阵元显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementLayout</name>
    <message>
        <source>Element Layout</source>
        <translation>阵元布局</translation>
    </message>
    <message>
        <source>The element position inside the probe.</source>
        <translation>阵元在探头内的位置。</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim1</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 1.</source>
        <translation>沿尺寸 1 方向阵元 1 与探头侧边之间的距离。</translation>
    </message>
    <message>
        <source>Element Offset Dimension 1</source>
        <translation>阵元偏移 尺寸 1</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 1</source>
        <translation>阵元偏移 尺寸 1</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementOffsetDim2</name>
    <message>
        <source>Distance between element 1 and the side of the probe, along dimension 2.</source>
        <translation>沿尺寸 2 方向阵元 1 与探头侧边之间的距离。</translation>
    </message>
    <message>
        <source>Element Offset Dimension 2</source>
        <translation>阵元偏移 尺寸 2</translation>
    </message>
    <message>
        <source>Elmt Offset Dim 2</source>
        <translation>阵元偏移 尺寸 2</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim1</name>
    <message>
        <source>Center-to-center distance between elements along dimension 1 (a.k.a. kerf).</source>
        <translation>沿尺寸 1 方向阵元之间的中心距（即阵元间距）。</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 1</source>
        <translation>阵元间距 尺寸 1</translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 1</source>
        <translation>阵元间距 尺寸 1</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementPitchDim2</name>
    <message>
        <source>Center-to-center distance between elements along dimension 2 (a.k.a. kerf).</source>
        <translation>沿尺寸 2 方向阵元之间的中心距（即阵元间距）。</translation>
    </message>
    <message>
        <source>Element Pitch Dimension 2</source>
        <translation>阵元间距 尺寸 2</translation>
    </message>
    <message>
        <source>Elmt Pitch Dim 2</source>
        <translation>阵元间距 尺寸 2</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim1</name>
    <message>
        <source>Elmt Diameter</source>
        <translation>阵元直径</translation>
    </message>
    <message>
        <source>Elmt Size Dim 1</source>
        <translation>阵元尺寸 尺寸 1</translation>
    </message>
    <message>
        <source>Element Diameter</source>
        <translation>阵元直径</translation>
    </message>
    <message>
        <source>Element Size Dimension 1</source>
        <translation>阵元尺寸 尺寸 1</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 1.</source>
        <translation>沿尺寸 1 方向阵元的尺寸。</translation>
    </message>
</context>
<context>
    <name>Parameter::ElementSizeDim2</name>
    <message>
        <source>Element Size Dimension 2</source>
        <translation>阵元尺寸 尺寸 2</translation>
    </message>
    <message>
        <source>Elmt Size Dim 2</source>
        <translation>阵元尺寸 尺寸 2</translation>
    </message>
    <message>
        <source>References the size of the elements along the dimension 2.</source>
        <translation>沿尺寸 2 方向阵元的尺寸。</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLOffset</name>
    <message>
        <source>Enc. Area CL Offset</source>
        <translation>编码区中心线偏移</translation>
    </message>
    <message>
        <source>Encoder Area CL Offset</source>
        <translation>编码区中心线偏移</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Offset</source>
        <translation>编码区中心线偏移</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin away from the center line.</source>
        <translation>编码区原点偏离中心线的偏移量。</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaCLPos</name>
    <message>
        <source>Enc. Area CL Pos</source>
        <translation>编码区中心线位置</translation>
    </message>
    <message>
        <source>Encoder Area CL Pos</source>
        <translation>编码区中心线位置</translation>
    </message>
    <message>
        <source>Encoder Area Center Line Position</source>
        <translation>编码区中心线位置</translation>
    </message>
    <message>
        <source>The offset of the encoding area origin on the center line axis, from the part datum.</source>
        <translation>编码区原点在中心线轴上相对于工件基准的偏移量。</translation>
    </message>
</context>
<context>
    <name>Parameter::EncAreaRotation</name>
    <message>
        <source>Enc. Area Rotation</source>
        <translation>编码区旋转</translation>
    </message>
    <message>
        <source>Encoder Area Rotation</source>
        <translation>编码区旋转</translation>
    </message>
    <message>
        <source>The angle of the encoding area scan axis relative to the center line axis.</source>
        <translation>编码区扫查轴相对于中心线轴的角度。</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedAxisReference</name>
    <message>
        <source>Choose the reference of the encoded axis.</source>
        <translation>选择编码轴的参考。</translation>
    </message>
    <message>
        <source>Encoded Axis Ref.</source>
        <translation>编码轴参考</translation>
    </message>
    <message>
        <source>Encoded Axis Reference</source>
        <translation>编码轴参考</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedFileSize</name>
    <message>
        <source>Data File Size</source>
        <translation>数据文件大小</translation>
    </message>
    <message>
        <source>The resulting file size.</source>
        <translation>所得文件的大小。</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodedScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>视图滚动模式</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>选择视图的滚动模式。</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderCalibDistance</name>
    <message>
        <source>Calib Distance</source>
        <translation>校准距离</translation>
    </message>
    <message>
        <source>How long the calibration distance should be</source>
        <translation>校准距离应有的长度</translation>
    </message>
</context>
<context>
    <name>Parameter::EncoderInfo</name>
    <message>
        <source>Encoder Info</source>
        <translation>编码器信息</translation>
    </message>
    <message>
        <source>Insert the encoder configuration details into the report.</source>
        <translation>在报告中插入编码器配置的详细信息。</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedBFMax</name>
    <message>
        <source>Max BF Encod Speed</source>
        <translation>最大波束形成编码速度</translation>
    </message>
    <message>
        <source>Max Beamformer Encoding Speed</source>
        <translation>最大波束形成器编码速度</translation>
    </message>
    <message>
        <source>Maximum encoding speed (estimated) based on hardware limitation, 25% of duty cycle on beam former.</source>
        <translation>基于硬件限制估算的最大编码速度，波束形成器占空比为 25%。</translation>
    </message>
</context>
<context>
    <name>Parameter::EncodingSpeedPhysicMax</name>
    <message>
        <source>Evaluation of the maximal encoding speed based on physics, when working at 100% duty cycle.</source>
        <translation>以 100% 占空比工作时，基于物理原理估算的最大编码速度。</translation>
    </message>
    <message>
        <source>Max Phys. Enc. Speed</source>
        <translation>最大物理编码速度</translation>
    </message>
    <message>
        <source>Max Physical Encoding Speed</source>
        <translation>最大物理编码速度</translation>
    </message>
</context>
<context>
    <name>Parameter::Envelope</name>
    <message>
        <source>Envelope</source>
        <translation>包络</translation>
    </message>
    <message>
        <source>Enable envelope mode.</source>
        <translation>启用包络模式。</translation>
    </message>
</context>
<context>
    <name>Parameter::FilterSelect</name>
    <message>
        <source>Auto: %1</source>
        <translation>自动：%1</translation>
    </message>
    <message>
        <source>Selects the bandpass filter range that maximizes the signal-to-noise ratio for the probe used.</source>
        <translation>选择能使所用探头信噪比最大的带通滤波器范围。</translation>
    </message>
</context>
<context>
    <name>Parameter::FirmwareVersion</name>
    <message>
        <source>Acquisition Firmware</source>
        <translation>采集固件</translation>
    </message>
    <message>
        <source>The firmware version of the acquisition board.</source>
        <translation>采集板的固件版本。</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementRx</name>
    <message>
        <source>First Act Elmt RX</source>
        <translation>首个激活接收阵元</translation>
    </message>
    <message>
        <source>First Elmt RX</source>
        <translation>首个接收阵元</translation>
    </message>
    <message>
        <source>The First element used in Reception.</source>
        <translation>用于接收的第一个阵元。</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstActiveElementTx</name>
    <message>
        <source>First Act Elmt TX</source>
        <translation>首个激活发射阵元</translation>
    </message>
    <message>
        <source>First Elmt TX</source>
        <translation>首个发射阵元</translation>
    </message>
    <message>
        <source>The First element used in Transmission.</source>
        <translation>用于发射的第一个阵元。</translation>
    </message>
</context>
<context>
    <name>Parameter::FirstElement</name>
    <message>
        <source>First Element Pin #</source>
        <translation>首阵元引脚号</translation>
    </message>
    <message>
        <source>First Elmt Pin #</source>
        <translation>首阵元引脚号</translation>
    </message>
    <message>
        <source>The pin on which the probe's first element is connected to on the probe connector.</source>
        <translation>探头首阵元连接在探头接口上的引脚。</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistance</name>
    <message>
        <source>Focal Dist</source>
        <translation>聚焦距离</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>聚焦距离</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>聚焦距离，有关不同检测中聚焦距离设置的建议，请参阅帮助。</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalDistanceTx</name>
    <message>
        <source>The transmit focal distance cannot be found without a part thickness above 0.</source>
        <translation>工件厚度不大于 0 时无法求得发射聚焦距离。</translation>
    </message>
    <message>
        <source>Focal Dist TX</source>
        <translation>发射聚焦距离</translation>
    </message>
    <message>
        <source>Focal Distance</source>
        <translation>聚焦距离</translation>
    </message>
    <message>
        <source>Focal distance, please refer to help for advice on setting focal distance for different inspections.</source>
        <translation>聚焦距离，有关不同检测中聚焦距离设置的建议，请参阅帮助。</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalLaw</name>
    <message>
        <source>FL</source>
        <translation>聚焦法则</translation>
    </message>
</context>
<context>
    <name>Parameter::FocalLawList</name>
    <message>
        <source>Check the angles, the focalisation and the focal distance on the Scan page.</source>
        <translation>请在扫查页面上检查角度、聚焦方式和焦距。</translation>
    </message>
    <message>
        <source>Correct the start and stop angles or the focalisation on the Scan page.</source>
        <translation>请在扫查页面上修正起始角度和终止角度或聚焦方式。</translation>
    </message>
    <message>
        <source>Correct the active elements on the Scan page.</source>
        <translation>请在扫查页面上修正激活晶片。</translation>
    </message>
    <message>
        <source>Lower the number of beams (the angles, the resolution or the elements) on the Scan page.</source>
        <translation>请在扫查页面上减少波束数量（角度、分辨率或晶片）。</translation>
    </message>
    <message>
        <source>Check the probe, its wedge and the part on the Probe, Wedge and Part pages.</source>
        <translation>请在探头、楔块和工件页面上检查探头、其楔块和工件。</translation>
    </message>
    <message>
        <source>the start angle (%1) is above the stop angle (%2). Set a start angle below the stop angle on the Scan page.</source>
        <translation>起始角度（%1）大于终止角度（%2）。请在扫查页面设置小于终止角度的起始角度。</translation>
    </message>
    <message>
        <source>the angular resolution (%1) makes no steps from the start angle (%2) to the stop angle (%3). Correct it on the Scan page.</source>
        <translation>角度分辨率（%1）在起始角度（%2）与终止角度（%3）之间无法形成步距。请在扫查页面更正。</translation>
    </message>
    <message>
        <source>The second wedge does not follow the first: choose %1 in "%2" on the Geometry page.</source>
        <translation>第二个楔块未跟随第一个：请在“几何”页面的“%2”中选择 %1。</translation>
    </message>
    <message>
        <source>The beams of the two wedges do not meet: widen "%1" on the Geometry page.</source>
        <translation>两个楔块的声束不相交：请在“几何”页面上增大“%1”。</translation>
    </message>
    <message>
        <source>no probe is selected for the scan. Choose one on the Scan page.</source>
        <translation>扫查未选择探头。请在扫查页面选择一个。</translation>
    </message>
    <message>
        <source>a value of the scan, of its probe or of its wedge cannot be used. Check them on the Scan, Probe and Wedge pages.</source>
        <translation>扫查、其探头或其楔块的某个值无法使用。请在扫查、探头和楔块页面检查。</translation>
    </message>
    <message>
        <source>Focal Law calculation: %1</source>
        <translation>聚焦法则计算：%1</translation>
    </message>
    <message>
        <source>the part has no velocity for the wave mode of the scan. Enter it on the Part page or change the wave mode on the Scan page.</source>
        <translation>工件没有该扫查波型的声速。请在工件页面输入，或在扫查页面更改波型。</translation>
    </message>
    <message>
        <source>the active elements (%1 to %2) do not fit the probe. Correct the first and last active elements on the Scan page.</source>
        <translation>激活阵元（%1 至 %2）超出探头范围。请在扫查页面更正首个和末个激活阵元。</translation>
    </message>
    <message>
        <source>the probe %1 has a value the calculation cannot use. Check it on the Probe page.</source>
        <translation>探头 %1 有一个计算无法使用的值。请在探头页面检查。</translation>
    </message>
    <message>
        <source>the wedge of the probe %1 has a value the calculation cannot use. Check it on the Wedge page.</source>
        <translation>探头 %1 的楔块有一个计算无法使用的值。请在楔块页面检查。</translation>
    </message>
    <message>
        <source>%1 (%2) is not valid. Correct it on the Scan page.</source>
        <translation>%1（%2）无效。请在扫查页面更正。</translation>
    </message>
</context>
<context>
    <name>Parameter::Focalisation</name>
    <message>
        <source>Focalisation</source>
        <translation>聚焦</translation>
    </message>
    <message>
        <source>The measurement used to define the focalisation pattern.</source>
        <translation>用于定义聚焦方式的度量。</translation>
    </message>
</context>
<context>
    <name>Parameter::FollowPeak</name>
    <message>
        <source>Gate Follow Peak</source>
        <translation>闸门跟随峰值</translation>
    </message>
    <message>
        <source>When enabled, the gate will attempt to reposition itself over a peak signal by changing position.</source>
        <translation>启用后，闸门将通过改变位置尝试重新定位到峰值信号上。</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameQty</name>
    <message>
        <source>The grid holds %1 frames, more than the %2 a file can number.</source>
        <translation>网格包含 %1 帧，超过了文件可编号的 %2 帧。</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameRange</name>
    <message>
        <source>Frame Range</source>
        <translation>帧范围</translation>
    </message>
    <message>
        <source>Length of the zoomed area, in frame quantity.</source>
        <translation>放大区域的长度，以帧数表示。</translation>
    </message>
</context>
<context>
    <name>Parameter::FrameStart</name>
    <message>
        <source>Frame Start</source>
        <translation>起始帧</translation>
    </message>
    <message>
        <source>First frame of the zoomed area.</source>
        <translation>放大区域的第一帧。</translation>
    </message>
</context>
<context>
    <name>Parameter::Frequency</name>
    <message>
        <source>Defines the center frequency of the probe connected to the device.</source>
        <translation>定义连接到设备的探头的中心频率。</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOConfigPreset</name>
    <message>
        <source>I/O Connector</source>
        <translation>I/O 接口</translation>
    </message>
    <message>
        <source>Select I/O connector behaviour.</source>
        <translation>选择 I/O 接口的行为。</translation>
    </message>
</context>
<context>
    <name>Parameter::GPIOOutputSignal</name>
    <message>
        <source>Output %1</source>
        <translation>输出 %1</translation>
    </message>
    <message>
        <source>LED %1</source>
        <translation>LED %1</translation>
    </message>
    <message>
        <source>Signal or status used to trigger GPIO port output %1.</source>
        <translation>用于触发 GPIO 端口输出 %1 的信号或状态。</translation>
    </message>
    <message>
        <source>Signal or status used to trigger LED %1.</source>
        <translation>用于触发 LED %1 的信号或状态。</translation>
    </message>
</context>
<context>
    <name>Parameter::Gain</name>
    <message>
        <source>%1 Gain</source>
        <translation>%1 增益</translation>
    </message>
    <message>
        <source>Changes the level of amplification on each channel, for this scan.</source>
        <translation>更改此扫查每个通道的放大量。</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
</context>
<context>
    <name>Parameter::GainInfo</name>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
</context>
<context>
    <name>Parameter::GainRef</name>
    <message>
        <source>Ref Gain</source>
        <translation>参考增益</translation>
    </message>
    <message>
        <source>The reference level of amplification on each channel, for this scan.</source>
        <translation>此扫查每个通道的参考放大量。</translation>
    </message>
</context>
<context>
    <name>Parameter::GateAlarmState</name>
    <message>
        <source>Alarms</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Type of alarm indicator.</source>
        <translation>报警指示器的类型。</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneRange</name>
    <message>
        <source>Gate 1 Range</source>
        <translation>闸门 1 范围</translation>
    </message>
    <message>
        <source>Indicates the range of the first gate.</source>
        <translation>表示第一个闸门的范围。</translation>
    </message>
</context>
<context>
    <name>Parameter::GateOneStart</name>
    <message>
        <source>Gate 1 Start</source>
        <translation>闸门 1 起点</translation>
    </message>
    <message>
        <source>Indicates the start position of the first gate.</source>
        <translation>表示第一个闸门的起始位置。</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoRange</name>
    <message>
        <source>Gate 2 Range</source>
        <translation>闸门 2 范围</translation>
    </message>
    <message>
        <source>Indicates the range of the second gate.</source>
        <translation>表示第二个闸门的范围。</translation>
    </message>
</context>
<context>
    <name>Parameter::GateTwoStart</name>
    <message>
        <source>Gate 2 Start</source>
        <translation>闸门 2 起点</translation>
    </message>
    <message>
        <source>Indicates the start position of the second gate.</source>
        <translation>表示第二个闸门的起始位置。</translation>
    </message>
</context>
<context>
    <name>Parameter::GatesAmplitude</name>
    <message>
        <source>Amplitude level of the gate in the A-scan view.</source>
        <translation>A-Scan 视图中闸门的幅度电平。</translation>
    </message>
    <message>
        <source>Gate Level</source>
        <translation>闸门电平</translation>
    </message>
</context>
<context>
    <name>Parameter::Grids</name>
    <message>
        <source>Grids</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Enable grids display.</source>
        <translation>启用网格显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::HazDisplay</name>
    <message>
        <source>HAZ</source>
        <translation>HAZ</translation>
    </message>
    <message>
        <source>Enable HAZ display.</source>
        <translation>启用热影响区显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::HeatAffectedZone</name>
    <message>
        <source>HAZ</source>
        <translation>HAZ</translation>
    </message>
    <message>
        <source>Heat Affected Zone</source>
        <translation>热影响区</translation>
    </message>
    <message>
        <source>Heat Affected Zone of the inspected part.</source>
        <translation>被检工件的热影响区。</translation>
    </message>
</context>
<context>
    <name>Parameter::Height</name>
    <message>
        <source>Front Height</source>
        <translation>前部高度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>%1 Bevel Height</source>
        <translation>%1 坡口高度</translation>
    </message>
    <message>
        <source>%1 Height</source>
        <translation>%1 高度</translation>
    </message>
    <message>
        <source>Bevel height calculated from root to part surface.</source>
        <translation>从根部到工件表面计算的坡口高度。</translation>
    </message>
    <message>
        <source>Height of the wedge.</source>
        <translation>楔块的高度。</translation>
    </message>
</context>
<context>
    <name>Parameter::Hidden</name>
    <message>
        <source>Hide TCG</source>
        <translation>隐藏 TCG</translation>
    </message>
    <message>
        <source>Hide TCG Curves</source>
        <translation>隐藏 TCG 曲线</translation>
    </message>
    <message>
        <source>Hide the TCG curves.</source>
        <translation>隐藏 TCG 曲线。</translation>
    </message>
</context>
<context>
    <name>Parameter::HighPrf</name>
    <message>
        <source>High PRF may cause phantom echoes.</source>
        <translation>较高的 PRF 可能产生幻影回波。</translation>
    </message>
</context>
<context>
    <name>Parameter::HighScanPower</name>
    <message>
        <source>High scan power</source>
        <translation>扫查功率高</translation>
    </message>
    <message>
        <source>Power Circuit load exceeded (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>超出功率电路负载（提示：根据电压、PRF 和脉冲宽度参数计算）</translation>
    </message>
    <message>
        <source>Scan Power Requirement is too high (Tip: calculated using the Voltage, PRF and Pulse Width parameters)</source>
        <translation>扫查功率需求过高（提示：根据电压、PRF 和脉冲宽度参数计算）</translation>
    </message>
</context>
<context>
    <name>Parameter::HighVoltage</name>
    <message>
        <source>High Voltage (&gt;200V)</source>
        <translation>高电压 (&gt;200V)</translation>
    </message>
</context>
<context>
    <name>Parameter::HorizontalGrid</name>
    <message>
        <source>Horizontal Grid</source>
        <translation>水平网格</translation>
    </message>
    <message>
        <source>Enable horizontal grid display.</source>
        <translation>启用水平网格显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::IFTCulling</name>
    <message>
        <source>IFT Culling</source>
        <translation>IFT 裁剪</translation>
    </message>
    <message>
        <source>Keep only the samples past the IFT gate.</source>
        <translation>仅保留 IFT 闸门之后的采样点。</translation>
    </message>
</context>
<context>
    <name>Parameter::Id</name>
    <message>
        <source>Axis ID</source>
        <translation>轴 ID</translation>
    </message>
    <message>
        <source>Index of the axis/encoder</source>
        <translation>轴/编码器的序号</translation>
    </message>
</context>
<context>
    <name>Parameter::IftActive</name>
    <message>
        <source>Enables part interface triggering for this scan.</source>
        <translation>为此扫查启用工件界面触发。</translation>
    </message>
    <message>
        <source>IFT Active</source>
        <translation>启用 IFT</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateRange</name>
    <message>
        <source>IFT Gate Range</source>
        <translation>IFT 闸门范围</translation>
    </message>
    <message>
        <source>IFT Range</source>
        <translation>IFT 范围</translation>
    </message>
    <message>
        <source>Lapse of time to search for the part interface.</source>
        <translation>搜索工件界面的时间跨度。</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateStart</name>
    <message>
        <source>IFT Gate Start</source>
        <translation>IFT 闸门起点</translation>
    </message>
    <message>
        <source>IFT Start</source>
        <translation>IFT 起点</translation>
    </message>
    <message>
        <source>Time at which the part interface search should begin.</source>
        <translation>开始搜索工件界面的时间。</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateThreshold</name>
    <message>
        <source>IFT Gate Threshold</source>
        <translation>IFT 闸门阈值</translation>
    </message>
    <message>
        <source>IFT Threshold</source>
        <translation>IFT 阈值</translation>
    </message>
    <message>
        <source>Threshold, in %FSH, to consider for the interface trigger.</source>
        <translation>界面触发所用的阈值，以 %FSH 表示。</translation>
    </message>
</context>
<context>
    <name>Parameter::IftGateType</name>
    <message>
        <source>IFT Gate Type</source>
        <translation>IFT 闸门类型</translation>
    </message>
</context>
<context>
    <name>Parameter::InCalibration</name>
    <message>
        <source>%1 in cal.</source>
        <translation>%1 校准中</translation>
    </message>
    <message>
        <source>%1 in calibration</source>
        <translation>%1 校准中</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexEncoder</name>
    <message>
        <source>I.Axis</source>
        <translation>步进轴</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexFrame</name>
    <message>
        <source>Index Frame</source>
        <translation>步进帧</translation>
    </message>
</context>
<context>
    <name>Parameter::IndexOffset</name>
    <message>
        <source>W%1 Index Off.</source>
        <translation>楔块%1 步进偏移</translation>
    </message>
    <message>
        <source>Wedge %1 Index Offset</source>
        <translation>楔块 %1 步进偏移</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>根据原点（中心线）沿 x 轴平移探头。</translation>
    </message>
</context>
<context>
    <name>Parameter::InspectionInfo</name>
    <message>
        <source>Insert the inspection details into the report.</source>
        <translation>在报告中插入检测的详细信息。</translation>
    </message>
    <message>
        <source>Inspection Info</source>
        <translation>检测信息</translation>
    </message>
</context>
<context>
    <name>Parameter::Interpolate</name>
    <message>
        <source>Creates TCG curves for all focal laws based on existing TCG curves.</source>
        <translation>根据已有 TCG 曲线为所有聚焦法则创建 TCG 曲线。</translation>
    </message>
    <message>
        <source>Multi-Beam</source>
        <translation>多波束</translation>
    </message>
    <message>
        <source>Multi-Beam Interpolation</source>
        <translation>多波束插值</translation>
    </message>
</context>
<context>
    <name>Parameter::Invert</name>
    <message>
        <source>%1 Invert Dir</source>
        <translation>%1 反向</translation>
    </message>
    <message>
        <source>The invert axis %1 parameter indicates if the encoder axis %1 direction should be reversed.</source>
        <translation>“反转轴 %1”参数指示是否应反转编码器轴 %1 的方向。</translation>
    </message>
</context>
<context>
    <name>Parameter::IsBlinking</name>
    <message>
        <source>Blink</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>When enabled, the cursor blinks.</source>
        <translation>启用后，光标闪烁。</translation>
    </message>
</context>
<context>
    <name>Parameter::IsDualPolarity</name>
    <message>
        <source>Dual Polarity</source>
        <translation>双极性</translation>
    </message>
    <message>
        <source>Dual Polarity Gate</source>
        <translation>双极性闸门</translation>
    </message>
</context>
<context>
    <name>Parameter::IsInScanArea</name>
    <message>
        <source>Is In Scan Area</source>
        <translation>在扫查区域内</translation>
    </message>
</context>
<context>
    <name>Parameter::ItemSelection</name>
    <message>
        <source>Probe</source>
        <translation>探头</translation>
    </message>
    <message>
        <source>Select a probe.</source>
        <translation>选择一个探头。</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫查</translation>
    </message>
    <message>
        <source>Select a scan.</source>
        <translation>选择一个扫查。</translation>
    </message>
</context>
<context>
    <name>Parameter::JobCustomerName</name>
    <message>
        <source>Describes the type of job, or the customer name. Printed in the report.</source>
        <translation>描述工作类型或客户名称。打印在报告中。</translation>
    </message>
    <message>
        <source>Job/Customer</source>
        <translation>工作/客户</translation>
    </message>
</context>
<context>
    <name>Parameter::KeepMeasurementBar</name>
    <message>
        <source>During live acquisition or analysis mode, always shows the measurement bar. Otherwise, it is shown only when focusing the views.</source>
        <translation>在实时采集或分析模式下始终显示测量栏。否则仅在视图获得焦点时显示。</translation>
    </message>
    <message>
        <source>Keep Meas. Bar</source>
        <translation>保持测量栏</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalIndicators</name>
    <message>
        <source>LW Removal Indicator</source>
        <translation>直通波去除指示</translation>
    </message>
    <message>
        <source>Show the lateral wave removal indicators in the TOFD and A-SCAN view.</source>
        <translation>在 TOFD 和 A-Scan 视图中显示直通波去除指示。</translation>
    </message>
</context>
<context>
    <name>Parameter::LWRemovalThreshold</name>
    <message>
        <source>LW Removal Factor</source>
        <translation>直通波去除系数</translation>
    </message>
    <message>
        <source>Lateral Wave Removal Factor</source>
        <translation>直通波去除系数</translation>
    </message>
    <message>
        <source>The factor used to remove the lateral wave.</source>
        <translation>用于去除直通波的系数。</translation>
    </message>
</context>
<context>
    <name>Parameter::LWVelocity</name>
    <message>
        <source>Adjusts LW velocity of the wedge material. Typical perspex, plexiglas, and ultem : 2.2 to 2.8 mm/µs. Water is 1.48 mm/µs.</source>
        <translation>调整楔块材料的纵波声速。常见的有机玻璃、亚克力和 Ultem：2.2 至 2.8 mm/µs。水为 1.48 mm/µs。</translation>
    </message>
    <message>
        <source>Wedge Velocity LW</source>
        <translation>楔块纵波声速</translation>
    </message>
</context>
<context>
    <name>Parameter::Language</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Language used by the user interface.</source>
        <translation>用户界面所用的语言。</translation>
    </message>
</context>
<context>
    <name>Parameter::LastActiveElementId</name>
    <message>
        <source>Last Act Elmt %1</source>
        <translation>末个激活阵元 %1</translation>
    </message>
    <message>
        <source>Last Elmt %1</source>
        <translation>末个阵元 %1</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>发射</translation>
    </message>
    <message>
        <source>The Last element used in %1.</source>
        <translation>用于%1的最后一个阵元。</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>发射</translation>
    </message>
</context>
<context>
    <name>Parameter::LastCalibration</name>
    <message>
        <source>Last Calib.</source>
        <translation>上次校准</translation>
    </message>
    <message>
        <source>Last Calibration</source>
        <translation>上次校准</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTPeakPolarity</name>
    <message>
        <source>LW Peak Polarity</source>
        <translation>直通波峰值极性</translation>
    </message>
    <message>
        <source>Lateral Wave Peak Polarity</source>
        <translation>直通波峰值极性</translation>
    </message>
    <message>
        <source>The peak polarity used for signal straightening.</source>
        <translation>用于信号拉直的峰值极性。</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWaveIFTTolerance</name>
    <message>
        <source>LW Trig. Tolerance</source>
        <translation>直通波触发容差</translation>
    </message>
    <message>
        <source>Lateral Wave Trigger Tolerance</source>
        <translation>直通波触发容差</translation>
    </message>
    <message>
        <source>The tolerance of the trigger used for signal straightening.</source>
        <translation>用于信号拉直的触发容差。</translation>
    </message>
</context>
<context>
    <name>Parameter::LateralWavePosition</name>
    <message>
        <source>Measured position of the lateral wave.</source>
        <translation>直通波的测量位置。</translation>
    </message>
    <message>
        <source>Ruler LW Pos.</source>
        <translation>标尺直通波位置</translation>
    </message>
    <message>
        <source>Ruler Lateral Wave Position</source>
        <translation>标尺直通波位置</translation>
    </message>
</context>
<context>
    <name>Parameter::LeafType</name>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>Parameter::LeftRuler</name>
    <message>
        <source>Left Ruler</source>
        <translation>左侧标尺</translation>
    </message>
    <message>
        <source>Enable left ruler display.</source>
        <translation>启用左侧标尺显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::LegendDisplay</name>
    <message>
        <source>Legend</source>
        <translation>图例</translation>
    </message>
    <message>
        <source>Enable legend display.</source>
        <translation>启用图例显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::Length</name>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Length of the wedge side. In most cases, this is the longest dimension.</source>
        <translation>楔块侧边的长度。多数情况下这是最长的尺寸。</translation>
    </message>
</context>
<context>
    <name>Parameter::LengthPerTick</name>
    <message>
        <source>%1 Encoder tick width</source>
        <translation>%1 编码器脉冲宽度</translation>
    </message>
    <message>
        <source>%1 tick width</source>
        <translation>%1 脉冲宽度</translation>
    </message>
    <message>
        <source>How large each tick increments the axis position</source>
        <translation>每个脉冲使轴位置增加的量</translation>
    </message>
</context>
<context>
    <name>Parameter::LoadFailed</name>
    <message>
        <source>File loading failed</source>
        <translation>文件加载失败</translation>
    </message>
</context>
<context>
    <name>Parameter::Location</name>
    <message>
        <source>Bevel Location</source>
        <translation>坡口位置</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Location of the bevel.</source>
        <translation>坡口的位置。</translation>
    </message>
</context>
<context>
    <name>Parameter::LocationRef</name>
    <message>
        <source>Describes the specific location on the part. Printed in the report.</source>
        <translation>描述工件上的具体位置。打印在报告中。</translation>
    </message>
    <message>
        <source>Location Ref</source>
        <translation>位置参考</translation>
    </message>
    <message>
        <source>Location Reference</source>
        <translation>位置参考</translation>
    </message>
</context>
<context>
    <name>Parameter::LockSetup</name>
    <message>
        <source>If set, locks the entire inspection configuration, except for measurement tools.</source>
        <translation>设置后锁定整个检测配置，测量工具除外。</translation>
    </message>
    <message>
        <source>Lock Setup</source>
        <translation>锁定设置</translation>
    </message>
</context>
<context>
    <name>Parameter::Locked</name>
    <message>
        <source>Locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>When enabled, the cursor cannot be moved.</source>
        <translation>启用后，光标无法移动。</translation>
    </message>
</context>
<context>
    <name>Parameter::LongName</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>The unique identifier used for this cursor.</source>
        <translation>此光标的唯一标识。</translation>
    </message>
</context>
<context>
    <name>Parameter::LongWaveVelocity</name>
    <message>
        <source>Longitudinal wave velocity (mm/µs or in/µs).</source>
        <translation>纵波声速（mm/µs 或 in/µs）。</translation>
    </message>
    <message>
        <source>Velocity LW</source>
        <translation>纵波声速</translation>
    </message>
</context>
<context>
    <name>Parameter::LowDiskSpace</name>
    <message>
        <source>Low Disk Space</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message>
        <source>Low Space</source>
        <translation>空间不足</translation>
    </message>
    <message>
        <source>Whether or not the storage device is running low on disk space.</source>
        <translation>存储设备的磁盘空间是否即将不足。</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalActive</name>
    <message>
        <source>Activate LW Removal</source>
        <translation>启用直通波去除</translation>
    </message>
    <message>
        <source>Activate Lateral Wave Removal</source>
        <translation>启用直通波去除</translation>
    </message>
    <message>
        <source>Activate the LW removal feature. The result is shown in the TOFD view.</source>
        <translation>启用直通波去除功能。结果显示在 TOFD 视图中。</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneRange</name>
    <message>
        <source>LW Zone Range</source>
        <translation>直通波区域范围</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Range</source>
        <translation>直通波区域范围</translation>
    </message>
    <message>
        <source>The range of the zone where LW removal is applied.</source>
        <translation>应用直通波去除的区域范围。</translation>
    </message>
</context>
<context>
    <name>Parameter::LwRemovalZoneStart</name>
    <message>
        <source>LW Zone Start</source>
        <translation>直通波区域起点</translation>
    </message>
    <message>
        <source>Lateral Wave Zone Start</source>
        <translation>直通波区域起点</translation>
    </message>
    <message>
        <source>The start position of the zone where LW removal is applied.</source>
        <translation>应用直通波去除的区域起始位置。</translation>
    </message>
</context>
<context>
    <name>Parameter::Manufacturer</name>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Probe manufacturing company. Printed in the report.</source>
        <translation>探头制造公司。打印在报告中。</translation>
    </message>
    <message>
        <source>Wedge manufacturing company. Printed in the report.</source>
        <translation>楔块制造公司。打印在报告中。</translation>
    </message>
</context>
<context>
    <name>Parameter::MasterProbeName</name>
    <message>
        <source>W%1 Follows</source>
        <translation>楔块%1 跟随</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>Parameter::Material</name>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Material currently inspected.</source>
        <translation>当前被检材料。</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxFrameRate</name>
    <message>
        <source>Target Frame Rate</source>
        <translation>目标帧率</translation>
    </message>
    <message>
        <source>Max Frame Rate</source>
        <translation>最大帧率</translation>
    </message>
    <message>
        <source>Maximum Frame Rate</source>
        <translation>最大帧率</translation>
    </message>
    <message>
        <source>Frame rate limit, in images per second. (Does not apply when encoded)</source>
        <translation>帧率上限，单位为每秒图像数。（编码时不适用）</translation>
    </message>
</context>
<context>
    <name>Parameter::MaxVoltageAlgo</name>
    <message>
        <source>Invalid value string</source>
        <translation>无效的值字符串</translation>
    </message>
    <message>
        <source>Incorrect number of argument for power function, found %1, need 2</source>
        <translation>幂函数的参数个数不正确，得到 %1 个，需要 2 个</translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumDepthPosition</name>
    <message>
        <source>Max Depth Pos</source>
        <translation>最大深度位置</translation>
    </message>
    <message>
        <source>Maximum Depth Position</source>
        <translation>最大深度位置</translation>
    </message>
</context>
<context>
    <name>Parameter::MaximumRelativeDepthPosition</name>
    <message>
        <source>Max Rel Depth Pos</source>
        <translation>最大相对深度位置</translation>
    </message>
    <message>
        <source>Maximum Relative Depth Position</source>
        <translation>最大相对深度位置</translation>
    </message>
</context>
<context>
    <name>Parameter::MeasureItemSelection</name>
    <message>
        <source>Measurement Selection</source>
        <translation>测量选择</translation>
    </message>
</context>
<context>
    <name>Parameter::MeasurementBarItem</name>
    <message>
        <source>N/A</source>
        <comment>text shown when the measure in the measurement bar is unavailable</comment>
        <translation>不适用</translation>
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
        <translation>闸门起始声程</translation>
    </message>
    <message>
        <source>Gate Stop Path</source>
        <translation>闸门终止声程</translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumDepthPosition</name>
    <message>
        <source>Min Depth Pos</source>
        <translation>最小深度位置</translation>
    </message>
    <message>
        <source>Minimum Depth Position</source>
        <translation>最小深度位置</translation>
    </message>
</context>
<context>
    <name>Parameter::MinimumRelativeDepthPosition</name>
    <message>
        <source>Min Rel Depth Pos</source>
        <translation>最小相对深度位置</translation>
    </message>
    <message>
        <source>Minimum Relative Depth Position</source>
        <translation>最小相对深度位置</translation>
    </message>
</context>
<context>
    <name>Parameter::Model</name>
    <message>
        <source>Model #</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Model number or brand of the probe. Printed in the report.</source>
        <translation>探头的型号或品牌。打印在报告中。</translation>
    </message>
    <message>
        <source>Model number or brand of the wedge. Printed in the report.</source>
        <translation>楔块的型号或品牌。打印在报告中。</translation>
    </message>
</context>
<context>
    <name>Parameter::Name</name>
    <message>
        <source>Enc. Name</source>
        <translation>编码器名称</translation>
    </message>
    <message>
        <source>Encoder Name</source>
        <translation>编码器名称</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>The name of the encoders setup. For identification purposes only.</source>
        <translation>编码器设置的名称。仅用于标识。</translation>
    </message>
</context>
<context>
    <name>Parameter::NameGeneration</name>
    <message>
        <source>Identifier appended to file name when saving new data files.</source>
        <translation>保存新数据文件时附加到文件名的标识。</translation>
    </message>
    <message>
        <source>Name Generation</source>
        <translation>名称生成</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElements</name>
    <message>
        <source>Nb Elmts</source>
        <translation>阵元数</translation>
    </message>
    <message>
        <source>Number of Elements</source>
        <translation>阵元数量</translation>
    </message>
    <message>
        <source>The number of elements in the probe.</source>
        <translation>探头的阵元数量。</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim1</name>
    <message>
        <source>Nb Elmt Dim 1</source>
        <translation>阵元数 尺寸 1</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 1</source>
        <translation>阵元数量 尺寸 1</translation>
    </message>
    <message>
        <source>The number of elements in the first dimension of the probe.</source>
        <translation>探头第一维的阵元数量。</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsDim2</name>
    <message>
        <source>Nb Elmt Dim 2</source>
        <translation>阵元数 尺寸 2</translation>
    </message>
    <message>
        <source>Number of Elements Dimension 2</source>
        <translation>阵元数量 尺寸 2</translation>
    </message>
    <message>
        <source>The number of elements in the second dimension of the probe.</source>
        <translation>探头第二维的阵元数量。</translation>
    </message>
</context>
<context>
    <name>Parameter::NbElementsUsed</name>
    <message>
        <source>Same channel is used as TX and RX but with two different muxes.</source>
        <translation>同一通道用作发射和接收，但使用两个不同的多路复用器。</translation>
    </message>
    <message>
        <source>Number of elements used cannot be higher than %1 when sectorial scan is used.</source>
        <translation>使用扇形扫查时，所用阵元数不能大于 %1。</translation>
    </message>
</context>
<context>
    <name>Parameter::NearField</name>
    <message>
        <source>Near Field</source>
        <translation>近场</translation>
    </message>
    <message>
        <source>Enable near field display.</source>
        <translation>启用近场显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::NonDefaultAcqFreq</name>
    <message>
        <source>Non-default Acquisition Frequency</source>
        <translation>非默认采集频率</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenter</name>
    <message>
        <source>%1 Bevel Height Offset</source>
        <translation>%1 坡口高度偏移</translation>
    </message>
    <message>
        <source>%1 Height Offset</source>
        <translation>%1 高度偏移</translation>
    </message>
    <message>
        <source>Bevel height offset.</source>
        <translation>坡口高度偏移。</translation>
    </message>
</context>
<context>
    <name>Parameter::OffsetCenterX</name>
    <message>
        <source>%1 Bevel X Offset</source>
        <translation>%1 坡口 X 偏移</translation>
    </message>
    <message>
        <source>%1 X Offset</source>
        <translation>%1 X 偏移</translation>
    </message>
    <message>
        <source>Bevel X offset.</source>
        <translation>坡口 X 偏移。</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorName</name>
    <message>
        <source>Name of the operator/inspector. Printed in the report.</source>
        <translation>操作员/检测人员姓名。打印在报告中。</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
</context>
<context>
    <name>Parameter::OperatorQualification</name>
    <message>
        <source>Qualification</source>
        <translation>资质</translation>
    </message>
    <message>
        <source>Qualification(s) of the operator/inspector. Printed in the report.</source>
        <translation>操作员/检测人员的资质。打印在报告中。</translation>
    </message>
</context>
<context>
    <name>Parameter::Orientation</name>
    <message>
        <source>View Orientation</source>
        <translation>视图方向</translation>
    </message>
    <message>
        <source>Choose the orientation of the view.</source>
        <translation>选择视图的方向。</translation>
    </message>
</context>
<context>
    <name>Parameter::OverlayNbSkips</name>
    <message>
        <source>Half Skip</source>
        <translation>半跨距</translation>
    </message>
    <message>
        <source>Half Skip Overlays</source>
        <translation>半跨距叠加</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 3D view.</source>
        <translation>3D 视图中显示的工件数（半跨距）。</translation>
    </message>
    <message>
        <source>Number of parts (half-skips) to display in 2D view.</source>
        <translation>2D 视图中显示的工件数（半跨距）。</translation>
    </message>
</context>
<context>
    <name>Parameter::OwnerView</name>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
</context>
<context>
    <name>Parameter::PAUT</name>
    <message>
        <source>PA/UT</source>
        <translation>PA/UT</translation>
    </message>
    <message>
        <source>This device does not support simultaneous PA and UT.</source>
        <translation>此设备不支持同时进行 PA 和 UT。</translation>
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
        <translation>探头中心间距</translation>
    </message>
    <message>
        <source>Enable Probe Center Spacing display (TOFD only).</source>
        <translation>启用探头中心间距显示（仅限 TOFD）。</translation>
    </message>
</context>
<context>
    <name>Parameter::PRF</name>
    <message>
        <source>Controls the maximum A-Scan pulser repetition frequency. The actual PRF may be reduced by range and delay settings. See manual.</source>
        <translation>控制 A-Scan 脉冲发生器的最大重复频率。实际 PRF 可能因范围和延时设置而降低。请参阅手册。</translation>
    </message>
    <message>
        <source>Max PRF</source>
        <translation>最大 PRF</translation>
    </message>
    <message>
        <source>Max Pulse Repetition Freq</source>
        <translation>最大脉冲重复频率</translation>
    </message>
</context>
<context>
    <name>Parameter::Palette</name>
    <message>
        <source>View Palette</source>
        <translation>视图调色板</translation>
    </message>
    <message>
        <source>Selects the color palette used to show the amplitude or depth in views.</source>
        <translation>选择在视图中显示幅度或深度所用的颜色调色板。</translation>
    </message>
</context>
<context>
    <name>Parameter::ParamList</name>
    <message>
        <source>N/A</source>
        <comment>text shown when item is unavailable in the choice list</comment>
        <translation>不适用</translation>
    </message>
</context>
<context>
    <name>Parameter::PartDisplay</name>
    <message>
        <source>Part</source>
        <translation>工件</translation>
    </message>
    <message>
        <source>Enable part display.</source>
        <translation>启用工件显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::PartGeometry</name>
    <message>
        <source>Part Geometry</source>
        <translation>工件几何</translation>
    </message>
    <message>
        <source>Shape of the part to inspect.</source>
        <translation>被检工件的形状。</translation>
    </message>
</context>
<context>
    <name>Parameter::PartOverlay</name>
    <message>
        <source>Part Overlay</source>
        <translation>工件叠加</translation>
    </message>
    <message>
        <source>Enable part overlay display.</source>
        <translation>启用工件叠加显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::PartSerialNumber</name>
    <message>
        <source>Serial #</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Serial number of the part currently being inspected. Printed in the report.</source>
        <translation>当前被检工件的序列号。打印在报告中。</translation>
    </message>
</context>
<context>
    <name>Parameter::PitchCatch</name>
    <message>
        <source>Are the probes used in pitch-and-catch?</source>
        <translation>探头是否以一发一收方式使用？</translation>
    </message>
    <message>
        <source>Pitch and Catch</source>
        <translation>一发一收</translation>
    </message>
    <message>
        <source>Pitch-Catch</source>
        <translation>一发一收</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSaving</name>
    <message>
        <source>Power Saving</source>
        <translation>节能</translation>
    </message>
    <message>
        <source>Power saving options.</source>
        <translation>节能选项。</translation>
    </message>
</context>
<context>
    <name>Parameter::PowerSupply</name>
    <message>
        <source>Total Power</source>
        <translation>总功率</translation>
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
        <translation>相控阵探头最多使用 128 个阵元。</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeBackDistance</name>
    <message>
        <source>Probe Back Dist</source>
        <translation>探头后部距离</translation>
    </message>
    <message>
        <source>Probe Back Distance</source>
        <translation>探头后部距离</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the back of the wedge.</source>
        <translation>探头在楔块上的偏移，以楔块后端为基准。</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenter3d</name>
    <message>
        <source>Probe Center (3D)</source>
        <translation>探头中心 (3D)</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterFromBack</name>
    <message>
        <source>Probe Center</source>
        <translation>探头中心</translation>
    </message>
    <message>
        <source>Probe Center From Wedge Back</source>
        <translation>探头中心距楔块后端</translation>
    </message>
    <message>
        <source>Probe offset on wedge, referenced from the probe elements center to the back of the wedge.</source>
        <translation>探头在楔块上的偏移，从探头阵元中心到楔块后端。</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeCenterSpacing</name>
    <message>
        <source>W%1 Spacing/PCS</source>
        <translation>楔块%1 间距/PCS</translation>
    </message>
    <message>
        <source>W%1 Probe Center Spacing</source>
        <translation>楔块%1 探头中心间距</translation>
    </message>
    <message>
        <source>Distance between interface center of each associated probe.</source>
        <translation>每个相关探头接触面中心之间的距离。</translation>
    </message>
    <message>
        <source>Distance between interface center of each probe used in this scan.</source>
        <translation>此扫查所用各探头接触面中心之间的距离。</translation>
    </message>
    <message>
        <source>PCS</source>
        <translation>PCS</translation>
    </message>
    <message>
        <source>Probe Center Spacing</source>
        <translation>探头中心间距</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInfo</name>
    <message>
        <source>Insert the probe configuration details into the report.</source>
        <translation>在报告中插入探头配置的详细信息。</translation>
    </message>
    <message>
        <source>Probe Info</source>
        <translation>探头信息</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeInset</name>
    <message>
        <source>Depth of the probe insertion in the wedge.</source>
        <translation>探头嵌入楔块的深度。</translation>
    </message>
    <message>
        <source>Probe Inset</source>
        <translation>探头嵌入深度</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameRx</name>
    <message>
        <source>Probe RX</source>
        <translation>接收探头</translation>
    </message>
    <message>
        <source>The receive probe used for this scan.</source>
        <translation>此扫查所用的接收探头。</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeNameTx</name>
    <message>
        <source>Probe TX</source>
        <translation>发射探头</translation>
    </message>
    <message>
        <source>Probe TX/RX</source>
        <translation>发射/接收探头</translation>
    </message>
    <message>
        <source>The transmit probe used for this scan.</source>
        <translation>此扫查所用的发射探头。</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeQty</name>
    <message>
        <source>Choose the number of probes you are using. For a pulse-echo setup, choose 1. For a pitch-&amp;-catch or tandem setup, choose 2.</source>
        <translation>选择所用探头的数量。脉冲回波设置选 1。一发一收或串列设置选 2。</translation>
    </message>
    <message>
        <source>Probe Qty</source>
        <translation>探头数</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbeSideDistance</name>
    <message>
        <source>Probe Side Dist</source>
        <translation>探头侧边距离</translation>
    </message>
    <message>
        <source>Probe Side Distance</source>
        <translation>探头侧边距离</translation>
    </message>
    <message>
        <source>Probe offset on wedge,referenced from the side of the wedge.</source>
        <translation>探头在楔块上的偏移，以楔块侧边为基准。</translation>
    </message>
</context>
<context>
    <name>Parameter::ProbesPinOverlap</name>
    <message>
        <source>Probes Pin Overlap</source>
        <translation>探头引脚重叠</translation>
    </message>
</context>
<context>
    <name>Parameter::ProcedureRef</name>
    <message>
        <source>Custom Procedure Reference identifier. Printed in the report.</source>
        <translation>自定义工艺参考标识。打印在报告中。</translation>
    </message>
    <message>
        <source>Procedure Ref</source>
        <translation>工艺参考</translation>
    </message>
    <message>
        <source>Procedure Reference</source>
        <translation>工艺参考</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseType</name>
    <message>
        <source>Pulse Type</source>
        <translation>脉冲类型</translation>
    </message>
    <message>
        <source>Type of waveform used to excite the transducer.</source>
        <translation>用于激励换能器的波形类型。</translation>
    </message>
</context>
<context>
    <name>Parameter::PulseWidth</name>
    <message>
        <source>Adjusts the width of the square wave pulser for all channels. Adjust to match the half cycle wavelength for the probe being used.</source>
        <translation>调节所有通道方波脉冲发生器的宽度。调到与所用探头的半周期波长相匹配。</translation>
    </message>
    <message>
        <source>Pulse Width</source>
        <translation>脉冲宽度</translation>
    </message>
</context>
<context>
    <name>Parameter::Radius</name>
    <message>
        <source>%1 Bevel Radius</source>
        <translation>%1 坡口半径</translation>
    </message>
    <message>
        <source>%1 Radius</source>
        <translation>%1 半径</translation>
    </message>
    <message>
        <source>Part Radius</source>
        <translation>工件半径</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Radius of the bevel curve.</source>
        <translation>坡口曲线的半径。</translation>
    </message>
    <message>
        <source>Radius of the pipe.</source>
        <translation>管道的半径。</translation>
    </message>
    <message>
        <source>The radius of curvature of the wedge.</source>
        <translation>楔块的曲率半径。</translation>
    </message>
</context>
<context>
    <name>Parameter::RangePath</name>
    <message>
        <source>Length of the scan, for all beams.</source>
        <translation>扫查的长度，适用于所有波束。</translation>
    </message>
    <message>
        <source>Range Path</source>
        <translation>声程范围</translation>
    </message>
</context>
<context>
    <name>Parameter::RangeTime</name>
    <message>
        <source>Range Time</source>
        <translation>时间范围</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDevice</name>
    <message>
        <source>Rec. Device</source>
        <translation>记录设备</translation>
    </message>
    <message>
        <source>Recording Device</source>
        <translation>记录设备</translation>
    </message>
    <message>
        <source>Select the device to use for recording.</source>
        <translation>选择用于记录的设备。</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDeviceReady</name>
    <message>
        <source>Is the currently selected device ready for recording?</source>
        <translation>当前选择的设备是否已准备好记录？</translation>
    </message>
    <message>
        <source>Rec. Dev. Ready</source>
        <translation>记录设备就绪</translation>
    </message>
    <message>
        <source>Recording Device Ready</source>
        <translation>记录设备就绪</translation>
    </message>
</context>
<context>
    <name>Parameter::RecordingDuration</name>
    <message>
        <source>Recording duration</source>
        <translation>记录时长</translation>
    </message>
    <message>
        <source>Set the time of recording in seconds. The timer ends then the recording stops.</source>
        <translation>设置记录时间（秒）。计时结束时记录停止。</translation>
    </message>
</context>
<context>
    <name>Parameter::RefAmplitude</name>
    <message>
        <source>The desired reference amplitude.</source>
        <translation>所需的参考幅度。</translation>
    </message>
    <message>
        <source>(Used as reference for AWS, TCG and sensitivity)</source>
        <translation>（用作 AWS、TCG 和灵敏度的参考）</translation>
    </message>
    <message>
        <source>Ref Amplitude</source>
        <translation>参考幅度</translation>
    </message>
    <message>
        <source>Reference Amplitude</source>
        <translation>参考幅度</translation>
    </message>
    <message>
        <source>The peak amplitude is saturated.</source>
        <translation>峰值幅度已饱和。</translation>
    </message>
</context>
<context>
    <name>Parameter::RefDb</name>
    <message>
        <source>No echo to compare with the reference.</source>
        <translation>没有可与参考比较的回波。</translation>
    </message>
    <message>
        <source>Reference dB</source>
        <translation>参考 dB</translation>
    </message>
</context>
<context>
    <name>Parameter::RefTolerance</name>
    <message>
        <source>Acceptable margin of error for the TCG reference amplitude.</source>
        <translation>TCG 参考幅度的可接受误差范围。</translation>
    </message>
    <message>
        <source>Amp Tolerance</source>
        <translation>幅度容差</translation>
    </message>
    <message>
        <source>TCG Amplitude Tolerance</source>
        <translation>TCG 幅度容差</translation>
    </message>
</context>
<context>
    <name>Parameter::ReferenceAScan</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Reference A-Scan</source>
        <translation>参考 A-Scan</translation>
    </message>
    <message>
        <source>Selects the Reference A-Scan to display in the view background.</source>
        <translation>选择显示在视图背景中的参考 A-Scan。</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorFirstDepth</name>
    <message>
        <source>Depth of the first reflector (Side-Drilled Hole or Thickness).</source>
        <translation>第一个反射体（横孔或厚度）的深度。</translation>
    </message>
    <message>
        <source>First Depth</source>
        <translation>第一深度</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorInterval</name>
    <message>
        <source>Depth Interval</source>
        <translation>深度间隔</translation>
    </message>
    <message>
        <source>Distance between each reflector, in depth. Used to increment automatically the depth, for convenience.</source>
        <translation>各反射体之间的深度距离。为方便起见，用于自动递增深度。</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorOne</name>
    <message>
        <source>Position of the first reflector. First reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>第一个反射体的位置。第一个参考半径（声程）、SDH（深度）或厚度（深度）。</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorTwo</name>
    <message>
        <source>Position of the second reflector. Second reference Radius (Path), SDH (Depth) or Thickness (Depth).</source>
        <translation>第二个反射体的位置。第二个参考半径（声程）、SDH（深度）或厚度（深度）。</translation>
    </message>
</context>
<context>
    <name>Parameter::ReflectorZoneThickness</name>
    <message>
        <source>Box Height</source>
        <translation>框高度</translation>
    </message>
    <message>
        <source>Thickness of the zone of interest around the reflector. Any data outside this zone will not be considered.</source>
        <translation>反射体周围关注区域的厚度。该区域以外的数据不予考虑。</translation>
    </message>
</context>
<context>
    <name>Parameter::RefractedAngle</name>
    <message>
        <source>Refracted Angle</source>
        <translation>折射角</translation>
    </message>
    <message>
        <source>Defines the refracted angle of the beam in part (using part velocity).</source>
        <translation>定义波束在工件中的折射角（使用工件声速）。</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectMode</name>
    <message>
        <source>Activates signal flattening when the signal is below the threshold.</source>
        <translation>当信号低于阈值时启用信号压平。</translation>
    </message>
    <message>
        <source>Rejection</source>
        <translation>抑制</translation>
    </message>
</context>
<context>
    <name>Parameter::RejectThreshold</name>
    <message>
        <source>Reject Threshold</source>
        <translation>抑制阈值</translation>
    </message>
    <message>
        <source>Rejection Threshold</source>
        <translation>抑制阈值</translation>
    </message>
    <message>
        <source>Signal threshold below which samples are rejected.</source>
        <translation>低于此信号阈值的采样点将被抑制。</translation>
    </message>
</context>
<context>
    <name>Parameter::ReportLogoFile</name>
    <message>
        <source>Logo</source>
        <translation>徽标</translation>
    </message>
    <message>
        <source>Logo File Path</source>
        <translation>徽标文件路径</translation>
    </message>
    <message>
        <source>Logo file path to include in report.</source>
        <translation>要包含在报告中的徽标文件路径。</translation>
    </message>
</context>
<context>
    <name>Parameter::ReportType</name>
    <message>
        <source>Either Short or Long (detailed).</source>
        <translation>简短或详细（长）。</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>报告类型</translation>
    </message>
</context>
<context>
    <name>Parameter::ResetPositionTo</name>
    <message>
        <source>%1 Reset Pos</source>
        <translation>%1 复位位置</translation>
    </message>
    <message>
        <source>%1 Reset Position</source>
        <translation>%1 复位位置</translation>
    </message>
    <message>
        <source>The position of the encoder on reset, on axis %1 (refering to part datum).</source>
        <translation>复位时编码器在轴 %1 上的位置（相对于工件基准）。</translation>
    </message>
</context>
<context>
    <name>Parameter::Resolution</name>
    <message>
        <source>%1 Enc Resol.</source>
        <translation>%1 编码器分辨率</translation>
    </message>
    <message>
        <source>%1 Encoder Resolution</source>
        <translation>%1 编码器分辨率</translation>
    </message>
    <message>
        <source>The encoder's resolution (ticks/mm) or (ticks/inch)</source>
        <translation>编码器的分辨率（脉冲/mm）或（脉冲/英寸）</translation>
    </message>
</context>
<context>
    <name>Parameter::RightRuler</name>
    <message>
        <source>Right Ruler</source>
        <translation>右侧标尺</translation>
    </message>
    <message>
        <source>Enable right ruler display.</source>
        <translation>启用右侧标尺显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::RoofAngle</name>
    <message>
        <source>Defines actual machined angle of the roof angle.</source>
        <translation>定义顶角的实际加工角度。</translation>
    </message>
    <message>
        <source>Roof Angle</source>
        <translation>顶角</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceLeft</name>
    <message>
        <source>Face Left</source>
        <translation>左钝边</translation>
    </message>
    <message>
        <source>Length of root face left.</source>
        <translation>左钝边的长度。</translation>
    </message>
    <message>
        <source>Root Face Left</source>
        <translation>左钝边</translation>
    </message>
</context>
<context>
    <name>Parameter::RootFaceRight</name>
    <message>
        <source>Face Right</source>
        <translation>右钝边</translation>
    </message>
    <message>
        <source>Length of root face right.</source>
        <translation>右钝边的长度。</translation>
    </message>
    <message>
        <source>Root Face Right</source>
        <translation>右钝边</translation>
    </message>
</context>
<context>
    <name>Parameter::RootGap</name>
    <message>
        <source>Root Gap</source>
        <translation>根部间隙</translation>
    </message>
    <message>
        <source>Root gap distance.</source>
        <translation>根部间隙距离。</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationX</name>
    <message>
        <source>X Rotation</source>
        <translation>X 旋转</translation>
    </message>
    <message>
        <source>Rotate the probe around the x axis relative to the origin.</source>
        <translation>相对原点绕 x 轴旋转探头。</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationY</name>
    <message>
        <source>Y Rotation</source>
        <translation>Y 旋转</translation>
    </message>
    <message>
        <source>Rotate the probe around the y axis relative to the origin.</source>
        <translation>相对原点绕 y 轴旋转探头。</translation>
    </message>
</context>
<context>
    <name>Parameter::RotationZ</name>
    <message>
        <source>W%1 Rotation</source>
        <translation>楔块%1 旋转</translation>
    </message>
    <message>
        <source>Wedge %1 Rotation</source>
        <translation>楔块 %1 旋转</translation>
    </message>
    <message>
        <source>Rotate the probe around the z axis relative to the origin.</source>
        <translation>相对原点绕 z 轴旋转探头。</translation>
    </message>
</context>
<context>
    <name>Parameter::Rulers</name>
    <message>
        <source>Rulers</source>
        <translation>标尺</translation>
    </message>
    <message>
        <source>Enable rulers display.</source>
        <translation>启用标尺显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::Sample</name>
    <message>
        <source>Sample #</source>
        <translation>采样点号</translation>
    </message>
</context>
<context>
    <name>Parameter::SamplesPerMm</name>
    <message>
        <source>Path Res.</source>
        <translation>声程分辨率</translation>
    </message>
    <message>
        <source>Path Resolution</source>
        <translation>声程分辨率</translation>
    </message>
    <message>
        <source>The scanning resolution, either in samples/mm or samples/inch.</source>
        <translation>扫查分辨率，单位为采样点/mm 或采样点/英寸。</translation>
    </message>
</context>
<context>
    <name>Parameter::Scan</name>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>未选择探头或没有合适的探头。</translation>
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
        <translation>扫查轴</translation>
    </message>
    <message>
        <source>Enable scan axis display.</source>
        <translation>启用扫查轴显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanDutyCycle</name>
    <message>
        <source>Over duty-cycle, lower PRF and/or shorten acquisition range</source>
        <translation>占空比超限，请降低 PRF 和/或缩短采集范围</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanEncoder</name>
    <message>
        <source>S.Axis</source>
        <translation>扫查轴</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanFrame</name>
    <message>
        <source>Scan Frame</source>
        <translation>扫查帧</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanInfo</name>
    <message>
        <source>Insert the scan configuration details into the report.</source>
        <translation>在报告中插入扫查配置的详细信息。</translation>
    </message>
    <message>
        <source>Scan Info</source>
        <translation>扫查信息</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMono</name>
    <message>
        <source>"%1" : Incompatible Probe Selected. Mono-Element scans require mono-element probes.</source>
        <translation>“%1”：所选探头不兼容。单晶扫查需要单晶探头。</translation>
    </message>
    <message>
        <source>No probe selected or no appropriate probe available.</source>
        <translation>未选择探头或没有合适的探头。</translation>
    </message>
    <message>
        <source>Cannot perform 2 mono-element scan on the same mono-channel</source>
        <translation>不能在同一单晶通道上执行 2 个单晶扫查</translation>
    </message>
    <message>
        <source>TX probe must either be connected to "%1" or "%2".</source>
        <translation>发射探头必须连接到“%1”或“%2”。</translation>
    </message>
    <message>
        <source>TX probe is connected to "%1", RX probe must be connected to "%2".</source>
        <translation>发射探头连接到“%1”，接收探头必须连接到“%2”。</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanMonoTOFD</name>
    <message>
        <source>TOFD probes must be on wedges.</source>
        <translation>TOFD 探头必须装在楔块上。</translation>
    </message>
    <message>
        <source>TOFD scans require two probes and at least one is missing.</source>
        <translation>TOFD 扫查需要两个探头，至少缺少一个。</translation>
    </message>
    <message>
        <source>Dual Crystal probes are not compatible with TOFD scans.</source>
        <translation>双晶探头与 TOFD 扫查不兼容。</translation>
    </message>
    <message>
        <source>TOFD scans require identical Refracted Angles for both wedges.</source>
        <translation>TOFD 扫查要求两个楔块的折射角相同。</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanOffset</name>
    <message>
        <source>W%1 Scan Off.</source>
        <translation>楔块%1 扫查偏移</translation>
    </message>
    <message>
        <source>Wedge %1 Scan Offset</source>
        <translation>楔块 %1 扫查偏移</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>根据原点沿 y 轴平移探头。</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPA</name>
    <message>
        <source>Incompatible Probe Selected. Phased-array scans require phased-array probes.</source>
        <translation>所选探头不兼容。相控阵扫查需要相控阵探头。</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanPower</name>
    <message>
        <source>Scan Power Requirement</source>
        <translation>扫查功率需求</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanQty</name>
    <message>
        <source>Scan Qty</source>
        <translation>扫查数</translation>
    </message>
</context>
<context>
    <name>Parameter::ScanSampleIndex</name>
    <message>
        <source>Absolute Sample #</source>
        <translation>绝对采样点号</translation>
    </message>
</context>
<context>
    <name>Parameter::Screen</name>
    <message>
        <source>Screen Brightness</source>
        <translation>屏幕亮度</translation>
    </message>
    <message>
        <source>Adjusts the brightness of the screen.</source>
        <translation>调节屏幕亮度。</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollBar</name>
    <message>
        <source>ScrollBar</source>
        <translation>滚动条</translation>
    </message>
    <message>
        <source>Scroll Bar.</source>
        <translation>滚动条。</translation>
    </message>
</context>
<context>
    <name>Parameter::ScrollingMode</name>
    <message>
        <source>View Scrolling Mode</source>
        <translation>视图滚动模式</translation>
    </message>
    <message>
        <source>Choose the scrolling mode of the view.</source>
        <translation>选择视图的滚动模式。</translation>
    </message>
</context>
<context>
    <name>Parameter::Select</name>
    <message>
        <source>Measurement %1</source>
        <translation>测量 %1</translation>
    </message>
    <message>
        <source>Measurement %1 select</source>
        <translation>测量 %1 选择</translation>
    </message>
    <message>
        <source>Select which measurement you want at position %1 in the measurement bar.</source>
        <translation>选择测量栏中位置 %1 要显示的测量。</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityAmplitudeTolerance</name>
    <message>
        <source>Amp Tolerance</source>
        <translation>幅度容差</translation>
    </message>
    <message>
        <source>Amplitude Tolerance</source>
        <translation>幅度容差</translation>
    </message>
    <message>
        <source>The acceptable tolerance around the desired reference amplitude.</source>
        <translation>所需参考幅度周围的可接受容差。</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityCalStatus</name>
    <message>
        <source>Calibration status of the Angular Corrected Gain.</source>
        <translation>角度校正增益的校准状态。</translation>
    </message>
    <message>
        <source>Sensitivity Cal Status</source>
        <translation>灵敏度校准状态</translation>
    </message>
</context>
<context>
    <name>Parameter::SensitivityReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation>参考类型</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>参考类型</translation>
    </message>
    <message>
        <source>Sensitivity reference type.</source>
        <translation>灵敏度参考类型。</translation>
    </message>
</context>
<context>
    <name>Parameter::Serial</name>
    <message>
        <source>Serial #</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Serial number of the probe. Printed in the report.</source>
        <translation>探头的序列号。打印在报告中。</translation>
    </message>
    <message>
        <source>Serial number of the wedge. Printed in the report.</source>
        <translation>楔块的序列号。打印在报告中。</translation>
    </message>
</context>
<context>
    <name>Parameter::Setup</name>
    <message>
        <source>Encoding Setup</source>
        <translation>编码设置</translation>
    </message>
    <message>
        <source>The encoding setup used.</source>
        <translation>所用的编码设置。</translation>
    </message>
</context>
<context>
    <name>Parameter::ShearWaveVelocity</name>
    <message>
        <source>Shear or transverse wave velocity (mm/µs or in/µs).</source>
        <translation>横波（剪切波）声速（mm/µs 或 in/µs）。</translation>
    </message>
    <message>
        <source>Velocity SW</source>
        <translation>横波声速</translation>
    </message>
</context>
<context>
    <name>Parameter::ShortMenu</name>
    <message>
        <source>If set, shows most frequently used menu parameters.</source>
        <translation>设置后显示最常用的菜单参数。</translation>
    </message>
    <message>
        <source>Short Menu</source>
        <translation>简短菜单</translation>
    </message>
</context>
<context>
    <name>Parameter::ShortName</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>The unique identifier used for this cursor.</source>
        <translation>此光标的唯一标识。</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowBScan</name>
    <message>
        <source>Show B-Scan</source>
        <translation>显示 B-Scan</translation>
    </message>
    <message>
        <source>Show B-Scan data</source>
        <translation>显示 B-Scan 数据</translation>
    </message>
    <message>
        <source>Display or not the data of the B-Scan.</source>
        <translation>是否显示 B-Scan 的数据。</translation>
    </message>
</context>
<context>
    <name>Parameter::ShowStraighteningIndicators</name>
    <message>
        <source>Show the straightening indicators in the TOFD and A-Scan view.</source>
        <translation>在 TOFD 和 A-Scan 视图中显示拉直指示。</translation>
    </message>
    <message>
        <source>Straight. Indicators</source>
        <translation>拉直指示</translation>
    </message>
    <message>
        <source>Straightening Indicators</source>
        <translation>拉直指示</translation>
    </message>
</context>
<context>
    <name>Parameter::SignalRectification</name>
    <message>
        <source>Selects the way A-scan signals are rectified.</source>
        <translation>选择 A-Scan 信号的检波方式。</translation>
    </message>
    <message>
        <source>Signal Rectification</source>
        <translation>信号检波</translation>
    </message>
</context>
<context>
    <name>Parameter::Site</name>
    <message>
        <source>Describes the site/location of the job. Printed in the report.</source>
        <translation>描述工作的现场/地点。打印在报告中。</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>现场</translation>
    </message>
</context>
<context>
    <name>Parameter::SkewAngle</name>
    <message>
        <source>Angle at which the S-scan plane is skewed (from top view). Probably less than 60 degrees.</source>
        <translation>S-Scan 平面的偏斜角（从顶视图看）。通常小于 60 度。</translation>
    </message>
    <message>
        <source>Skew Angle</source>
        <translation>偏斜角</translation>
    </message>
</context>
<context>
    <name>Parameter::SlavePositionMode</name>
    <message>
        <source>Placement of the probe being followed.</source>
        <translation>被跟随探头的放置方式。</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>Positioning Mode</source>
        <translation>定位模式</translation>
    </message>
</context>
<context>
    <name>Parameter::Smoothing</name>
    <message>
        <source>Selects signal smoothing intensity (Rectified signal only).</source>
        <translation>选择信号平滑强度（仅限检波信号）。</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
</context>
<context>
    <name>Parameter::SoftwareGain</name>
    <message>
        <source>Software Gain</source>
        <translation>软件增益</translation>
    </message>
    <message>
        <source>Additional gain added by the software (Analysis only).</source>
        <translation>软件附加的增益（仅限分析）。</translation>
    </message>
    <message>
        <source>Soft. Gain</source>
        <translation>软件增益</translation>
    </message>
</context>
<context>
    <name>Parameter::Start</name>
    <message>
        <source>%1 Start Pos</source>
        <translation>%1 起始位置</translation>
    </message>
    <message>
        <source>%1 Start Position</source>
        <translation>%1 起始位置</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>轴 %1 上的第一个采集位置（相对于工件基准）。</translation>
    </message>
</context>
<context>
    <name>Parameter::StartAngle</name>
    <message>
        <source>Angle of the first beam.</source>
        <translation>第一条波束的角度。</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>起始角度</translation>
    </message>
</context>
<context>
    <name>Parameter::StartPath</name>
    <message>
        <source>Distance at which your scan starts recording samples, for all beams.</source>
        <translation>扫查开始记录采样点的距离，适用于所有波束。</translation>
    </message>
    <message>
        <source>Start Path</source>
        <translation>起始声程</translation>
    </message>
</context>
<context>
    <name>Parameter::StartTime</name>
    <message>
        <source>Start Time</source>
        <translation>起始时间</translation>
    </message>
</context>
<context>
    <name>Parameter::Step</name>
    <message>
        <source>%1 Step</source>
        <translation>%1 步距</translation>
    </message>
    <message>
        <source>The distance between each acquired scan (grid).</source>
        <translation>每次采集扫查之间的距离（网格）。</translation>
    </message>
</context>
<context>
    <name>Parameter::Stop</name>
    <message>
        <source>%1 Stop Pos</source>
        <translation>%1 终止位置</translation>
    </message>
    <message>
        <source>The first acquisition location on axis %1 (refering to part datum).</source>
        <translation>轴 %1 上的第一个采集位置（相对于工件基准）。</translation>
    </message>
</context>
<context>
    <name>Parameter::StopAngleUser</name>
    <message>
        <source>Angle of the last beam.</source>
        <translation>最后一条波束的角度。</translation>
    </message>
    <message>
        <source>Stop Angle</source>
        <translation>终止角度</translation>
    </message>
</context>
<context>
    <name>Parameter::StopPath</name>
    <message>
        <source>Distance at which your scan stops recording samples, for all beams.</source>
        <translation>扫查停止记录采样点的距离，适用于所有波束。</translation>
    </message>
    <message>
        <source>Stop Path</source>
        <translation>终止声程</translation>
    </message>
</context>
<context>
    <name>Parameter::StopTime</name>
    <message>
        <source>Stop Time</source>
        <translation>终止时间</translation>
    </message>
</context>
<context>
    <name>Parameter::StreamDirection</name>
    <message>
        <source>Flow direction in the pipe.</source>
        <translation>管道内的流动方向。</translation>
    </message>
    <message>
        <source>Stream Direction</source>
        <translation>流向</translation>
    </message>
    <message>
        <source>Enable Stream Direction display.</source>
        <translation>启用流向显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::SubSampling</name>
    <message>
        <source>A ratio determining how much data to discard in order to reduce the resulting file size.</source>
        <translation>决定丢弃多少数据以减小所得文件大小的比例。</translation>
    </message>
    <message>
        <source>Chosen Sub-Samp.</source>
        <translation>所选降采样</translation>
    </message>
    <message>
        <source>Chosen Sub-Sampling</source>
        <translation>所选降采样</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>降采样</translation>
    </message>
</context>
<context>
    <name>Parameter::SubSamplingSelector</name>
    <message>
        <source>Auto: 1:%1</source>
        <translation>自动：1:%1</translation>
    </message>
    <message>
        <source>A ratio determining how much data to discard in order to reduce the resulting file size.</source>
        <translation>决定丢弃多少数据以减小所得文件大小的比例。</translation>
    </message>
    <message>
        <source>Sub-Sampling</source>
        <translation>降采样</translation>
    </message>
</context>
<context>
    <name>Parameter::TCGShow</name>
    <message>
        <source>Show TCG</source>
        <translation>显示 TCG</translation>
    </message>
    <message>
        <source>Display TCG Curve</source>
        <translation>显示 TCG 曲线</translation>
    </message>
    <message>
        <source>Shows or hides the TCG Curve in the A-Scan.</source>
        <translation>在 A-Scan 中显示或隐藏 TCG 曲线。</translation>
    </message>
</context>
<context>
    <name>Parameter::TandemAutoFindAngle</name>
    <message>
        <source>Auto Find Angle</source>
        <translation>自动查找角度</translation>
    </message>
    <message>
        <source>Auto Find Angle mode</source>
        <translation>自动查找角度模式</translation>
    </message>
    <message>
        <source>Use to find the optimized angle in tandem mode</source>
        <translation>用于在串列模式下查找最佳角度</translation>
    </message>
</context>
<context>
    <name>Parameter::TandemModeToggle</name>
    <message>
        <source>Tandem</source>
        <translation>串列</translation>
    </message>
    <message>
        <source>Tandem mode</source>
        <translation>串列模式</translation>
    </message>
    <message>
        <source>Use to make tandem scan</source>
        <translation>用于进行串列扫查</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeBackwall</name>
    <message>
        <source>Theo. Time BW</source>
        <translation>理论底波时间</translation>
    </message>
    <message>
        <source>Theoretical Time Backwall</source>
        <translation>理论底波时间</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the backwall (theoretical).</source>
        <translation>表示底面位置的时间距离（理论值）。</translation>
    </message>
</context>
<context>
    <name>Parameter::TheoreticalTimeLateralWave</name>
    <message>
        <source>Theo. Time LW</source>
        <translation>理论直通波时间</translation>
    </message>
    <message>
        <source>Theoretical Time Lateral Wave</source>
        <translation>理论直通波时间</translation>
    </message>
    <message>
        <source>Time distance that represents the position of the lateral wave (theoretical).</source>
        <translation>表示直通波位置的时间距离（理论值）。</translation>
    </message>
</context>
<context>
    <name>Parameter::Thickness</name>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Thickness of the inspected part.</source>
        <translation>被检工件的厚度。</translation>
    </message>
</context>
<context>
    <name>Parameter::ThresholdPalette</name>
    <message>
        <source>Threshold %1</source>
        <translation>阈值 %1</translation>
    </message>
</context>
<context>
    <name>Parameter::TiltAngle</name>
    <message>
        <source>Angle at which the S-scan plane is tilted.</source>
        <translation>S-Scan 平面的倾斜角。</translation>
    </message>
    <message>
        <source>Tilt Angle</source>
        <translation>倾斜角</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInAcquisition</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>楔块中的最大距离/时间，取决于出射点和聚焦透镜延时。</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Acquistion</source>
        <translation>单波束采集飞行时间</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Acquistion</source>
        <translation>单波束采集中的飞行时间</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInMaterial</name>
    <message>
        <source>Distance/Time in material, stopPath x 2.</source>
        <translation>材料中的距离/时间，终止声程 x 2。</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Material</source>
        <translation>单波束材料飞行时间</translation>
    </message>
    <message>
        <source>Time of Flight One Beam In Material</source>
        <translation>单波束在材料中的飞行时间</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamInWedgeMax</name>
    <message>
        <source>Max Distance/Time in the Wedge, depends on exit point, focal lense delay.</source>
        <translation>楔块中的最大距离/时间，取决于出射点和聚焦透镜延时。</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Wedge Max</source>
        <translation>单波束楔块内最大飞行时间</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>单波束最大飞行时间</translation>
    </message>
</context>
<context>
    <name>Parameter::TimeFlightOneBeamMax</name>
    <message>
        <source>Max Distance/Time from initial pulse to last echo. (Time in wedge max + Time in material) x 2.</source>
        <translation>从始脉冲到最后回波的最大距离/时间。（楔块内最大时间 + 材料中时间）x 2。</translation>
    </message>
    <message>
        <source>Time Flight 1 Beam Max</source>
        <translation>单波束最大飞行时间</translation>
    </message>
    <message>
        <source>Time of Flight One Beam Max</source>
        <translation>单波束最大飞行时间</translation>
    </message>
</context>
<context>
    <name>Parameter::TimedRecording</name>
    <message>
        <source>Enables recording time-based timer.</source>
        <translation>启用基于时间的记录计时器。</translation>
    </message>
    <message>
        <source>Timed recording</source>
        <translation>定时记录</translation>
    </message>
</context>
<context>
    <name>Parameter::Tol</name>
    <message>
        <source>Tolerance %1</source>
        <translation>容差 %1</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DAC curve, in dB or percentage relative to the main DAC curve.</source>
        <translation>中间 DAC 曲线的衰减，以相对于主 DAC 曲线的 dB 或百分比表示。</translation>
    </message>
    <message>
        <source>Attenuation for an intermediate DGS curve, in dB or percentage relative to the main DGS curve.</source>
        <translation>中间 DGS 曲线的衰减，以相对于主 DGS 曲线的 dB 或百分比表示。</translation>
    </message>
</context>
<context>
    <name>Parameter::TopBevelWidth</name>
    <message>
        <source>Length of top bevel from one side to the other, including the gap.</source>
        <translation>顶部坡口从一侧到另一侧的长度，包括间隙。</translation>
    </message>
    <message>
        <source>Top Bevel Width</source>
        <translation>顶部坡口宽度</translation>
    </message>
</context>
<context>
    <name>Parameter::TopRuler</name>
    <message>
        <source>Top Ruler</source>
        <translation>顶部标尺</translation>
    </message>
    <message>
        <source>Enable top ruler display.</source>
        <translation>启用顶部标尺显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::TransferLoss</name>
    <message>
        <source>Transfer Loss</source>
        <translation>传输损失</translation>
    </message>
    <message>
        <source>Transfer Loss - Gain compensation due to surface contact.</source>
        <translation>传输损失 - 因表面接触而进行的增益补偿。</translation>
    </message>
</context>
<context>
    <name>Parameter::Translate</name>
    <message>
        <source>Translate</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Translation of the reference plane for S-scan deflection. Very important for pitch-&amp;-catch skewed scans.</source>
        <translation>S-Scan 偏转参考平面的平移。对一发一收偏斜扫查非常重要。</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateX</name>
    <message>
        <source>Translate X</source>
        <translation>X 平移</translation>
    </message>
    <message>
        <source>Translate the probe in the x axis according to the origin (Center Line).</source>
        <translation>根据原点（中心线）沿 x 轴平移探头。</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateY</name>
    <message>
        <source>Translate Y</source>
        <translation>Y 平移</translation>
    </message>
    <message>
        <source>Translate the probe in the y axis according to the origin.</source>
        <translation>根据原点沿 y 轴平移探头。</translation>
    </message>
</context>
<context>
    <name>Parameter::TranslateZ</name>
    <message>
        <source>Translate Z</source>
        <translation>Z 平移</translation>
    </message>
    <message>
        <source>Translate the probe in the z axis according to the origin.</source>
        <translation>根据原点沿 z 轴平移探头。</translation>
    </message>
</context>
<context>
    <name>Parameter::TravelMode</name>
    <message>
        <source>Choose the way time-base is interpreted.  Half is for pulse-echo. Full is for pitch-&amp;-catch or tandem.</source>
        <translation>选择时基的解释方式。“半程”用于脉冲回波，“全程”用于一发一收或串列。</translation>
    </message>
    <message>
        <source>Travel Mode</source>
        <translation>传播模式</translation>
    </message>
</context>
<context>
    <name>Parameter::Trigger</name>
    <message>
        <source>"At PRF" only works using a single non-averaged rectified UT scan</source>
        <translation>“按 PRF”仅适用于单个未平均的检波 UT 扫查</translation>
    </message>
    <message>
        <source>"At PRF" is restricted to single axis encoding (Scan Axis Only).</source>
        <translation>“按 PRF”仅限单轴编码（仅扫查轴）。</translation>
    </message>
    <message>
        <source>Trigger at</source>
        <translation>触发方式</translation>
    </message>
    <message>
        <source>Trigger scan continuously or according to the encoder position.</source>
        <translation>连续触发扫查或按编码器位置触发。</translation>
    </message>
</context>
<context>
    <name>Parameter::TrueDepthValue</name>
    <message>
        <source>(Corrected for part thickness)</source>
        <translation>（已按工件厚度校正）</translation>
    </message>
</context>
<context>
    <name>Parameter::Type</name>
    <message>
        <source>Hardware encoders must be of same kind.</source>
        <translation>硬件编码器必须为同一类型。</translation>
    </message>
    <message>
        <source>%1 Enc Type</source>
        <translation>%1 编码器类型</translation>
    </message>
    <message>
        <source>%1 Encoder Type</source>
        <translation>%1 编码器类型</translation>
    </message>
    <message>
        <source>Defines the kind of probe used.</source>
        <translation>定义所用探头的类型。</translation>
    </message>
    <message>
        <source>Defines which specific type of scan this is.</source>
        <translation>定义此扫查的具体类型。</translation>
    </message>
    <message>
        <source>Probe Type</source>
        <translation>探头类型</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>扫查类型</translation>
    </message>
    <message>
        <source>Shape of the weld.</source>
        <translation>焊缝的形状。</translation>
    </message>
    <message>
        <source>The shape of the wedge (if any).</source>
        <translation>楔块的形状（如有）。</translation>
    </message>
    <message>
        <source>The type of encoder for axis %1</source>
        <translation>轴 %1 的编码器类型</translation>
    </message>
    <message>
        <source>Wedge Type</source>
        <translation>楔块类型</translation>
    </message>
    <message>
        <source>Weld</source>
        <translation>焊缝</translation>
    </message>
    <message>
        <source>Weld Type</source>
        <translation>焊缝类型</translation>
    </message>
    <message>
        <source>View Type</source>
        <translation>视图类型</translation>
    </message>
</context>
<context>
    <name>Parameter::UIPalette</name>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Colors used in the user interface.</source>
        <translation>用户界面所用的颜色。</translation>
    </message>
</context>
<context>
    <name>Parameter::UnitSystem</name>
    <message>
        <source>Measurement system used by the device.</source>
        <translation>设备所用的计量制。</translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>单位制</translation>
    </message>
</context>
<context>
    <name>Parameter::UserScanType</name>
    <message>
        <source>Phased Array scans are not supported on curved surfaces.</source>
        <translation>曲面上不支持相控阵扫查。</translation>
    </message>
    <message>
        <source>Quantity of PA scans is over the limit of %1.</source>
        <translation>PA 扫查数量超过了 %1 的上限。</translation>
    </message>
    <message>
        <source>Quantity of Mono-Element(incl. TOFD) scans is over the limit of %1.</source>
        <translation>单晶（含 TOFD）扫查数量超过了 %1 的上限。</translation>
    </message>
    <message>
        <source>Quantity of scans is over the limit of %1.</source>
        <translation>扫查数量超过了 %1 的上限。</translation>
    </message>
    <message>
        <source>Defines the specific type of scan.</source>
        <translation>定义扫查的具体类型。</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>Parameter::UserState</name>
    <message>
        <source>Cannot start analysis: </source>
        <translation>无法开始分析： </translation>
    </message>
    <message>
        <source>Cannot start acquisition: </source>
        <translation>无法开始采集： </translation>
    </message>
    <message>
        <source>User Requested State</source>
        <translation>用户请求的状态</translation>
    </message>
    <message>
        <source>state</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>Parameter::Velocity</name>
    <message>
        <source>The current material velocity used by this scan.</source>
        <translation>此扫查当前使用的材料声速。</translation>
    </message>
</context>
<context>
    <name>Parameter::VerticalGrid</name>
    <message>
        <source>Vertical Grid</source>
        <translation>垂直网格</translation>
    </message>
    <message>
        <source>Enable vertical grid display.</source>
        <translation>启用垂直网格显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::View2dType</name>
    <message>
        <source>View Type</source>
        <translation>视图类型</translation>
    </message>
</context>
<context>
    <name>Parameter::View3DInfo</name>
    <message>
        <source>3D Views Info</source>
        <translation>3D 视图信息</translation>
    </message>
    <message>
        <source>Insert 3D view images in report.</source>
        <translation>在报告中插入 3D 视图图像。</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewOrientation</name>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Point of view for the 3D display.</source>
        <translation>3D 显示的视点。</translation>
    </message>
</context>
<context>
    <name>Parameter::ViewTag</name>
    <message>
        <source>Show Measures</source>
        <translation>显示测量</translation>
    </message>
    <message>
        <source>Show Measures in View</source>
        <translation>在视图中显示测量</translation>
    </message>
    <message>
        <source>Enable the display of cursor measurement overlays in the view area.</source>
        <translation>启用在视图区域中显示光标测量叠加。</translation>
    </message>
</context>
<context>
    <name>Parameter::VirtualChannelQty</name>
    <message>
        <source>Virt. Chan. Qty</source>
        <translation>虚拟通道数</translation>
    </message>
    <message>
        <source>Virtual Channel Quantity</source>
        <translation>虚拟通道数量</translation>
    </message>
</context>
<context>
    <name>Parameter::WarningInfo</name>
    <message>
        <source>Insert the warnings details into the report.</source>
        <translation>在报告中插入警告的详细信息。</translation>
    </message>
    <message>
        <source>Warnings Info</source>
        <translation>警告信息</translation>
    </message>
</context>
<context>
    <name>Parameter::WaveMode</name>
    <message>
        <source>Tells the system which material wave mode to use : Longitudinal (LW) or Shear (SW). Snell's law used accordingly.</source>
        <translation>告诉系统使用哪种材料波型：纵波 (LW) 或横波 (SW)。据此使用斯涅尔定律。</translation>
    </message>
    <message>
        <source>Tells the system which material wave mode to use: Longitudinal (LW) or Shear (SW). For mono-element, set before setting Refracted Angle below.</source>
        <translation>告诉系统使用哪种材料波型：纵波 (LW) 或横波 (SW)。对于单晶，请在设置下方的折射角之前设置。</translation>
    </message>
    <message>
        <source>Wave Mode</source>
        <translation>波型</translation>
    </message>
</context>
<context>
    <name>Parameter::Wedge</name>
    <message>
        <source>W%1 - %2</source>
        <translation>楔块%1 - %2</translation>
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
        <translation>楔块延时的校准状态。</translation>
    </message>
    <message>
        <source>Wedge Delay Cal Status</source>
        <translation>楔块延时校准状态</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReference</name>
    <message>
        <source>Depth or Path of the reference used to calibrate the Wedge Delay.</source>
        <translation>用于校准楔块延时的参考的深度或声程。</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayReferenceType</name>
    <message>
        <source>Ref Type</source>
        <translation>参考类型</translation>
    </message>
    <message>
        <source>Reference Type</source>
        <translation>参考类型</translation>
    </message>
    <message>
        <source>Wedge delay reference type.</source>
        <translation>楔块延时参考类型。</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDelayTolerance</name>
    <message>
        <source>Sets the tolerance of the error in wedge delay, used in the delay correction wizard.</source>
        <translation>设置楔块延时误差的容差，用于延时校正向导。</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeDisplay</name>
    <message>
        <source>Wedge</source>
        <translation>楔块</translation>
    </message>
    <message>
        <source>Enable wedge display.</source>
        <translation>启用楔块显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgeInfo</name>
    <message>
        <source>Insert the wedge configuration details into the report.</source>
        <translation>在报告中插入楔块配置的详细信息。</translation>
    </message>
    <message>
        <source>Wedge Info</source>
        <translation>楔块信息</translation>
    </message>
</context>
<context>
    <name>Parameter::WedgePosition</name>
    <message>
        <source>The wedge sits on a surface without radius (the part is as thick as its radius).</source>
        <translation>楔块放在没有半径的表面上（工件厚度等于其半径）。</translation>
    </message>
</context>
<context>
    <name>Parameter::Width</name>
    <message>
        <source>%1 Bevel Width</source>
        <translation>%1 坡口宽度</translation>
    </message>
    <message>
        <source>%1 Width</source>
        <translation>%1 宽度</translation>
    </message>
    <message>
        <source>Length from root gap center to the weld side.</source>
        <translation>从根部间隙中心到焊缝侧边的长度。</translation>
    </message>
    <message>
        <source>Length of the wedge front. In most cases, this is the shortest dimension.</source>
        <translation>楔块前端的长度。多数情况下这是最短的尺寸。</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
</context>
<context>
    <name>Parameter::WindowDisplay</name>
    <message>
        <source>Scan Area</source>
        <translation>扫查区域</translation>
    </message>
    <message>
        <source>Enable scan area display.</source>
        <translation>启用扫查区域显示。</translation>
    </message>
</context>
<context>
    <name>Parameter::WireDisplay</name>
    <message>
        <source>Wire Frame Display</source>
        <translation>线框显示</translation>
    </message>
    <message>
        <source>Enable wire frame display. Shows only the contour of the wedge.</source>
        <translation>启用线框显示。仅显示楔块的轮廓。</translation>
    </message>
</context>
<context>
    <name>Parameter::WizardType</name>
    <message>
        <source>Calibration Mode</source>
        <translation>校准模式</translation>
    </message>
    <message>
        <source>Select the TCG calibration mode.</source>
        <translation>选择 TCG 校准模式。</translation>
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
        <translation>X 偏移</translation>
    </message>
    <message>
        <source>The distance between the exit point and the wedge front.</source>
        <translation>出射点与楔块前端之间的距离。</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomSmallestAxisSize</name>
    <message>
        <source>Zoom Axis</source>
        <translation>缩放轴</translation>
    </message>
    <message>
        <source>Zoom Smallest Axis factor.</source>
        <translation>最小轴缩放系数。</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomView</name>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Zoom factor.</source>
        <translation>缩放系数。</translation>
    </message>
</context>
<context>
    <name>Parameter::ZoomView2</name>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Zoom factor.</source>
        <translation>缩放系数。</translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ah</source>
        <translation>Ah</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B/s</source>
        <translation>B/s</translation>
    </message>
    <message>
        <source>FL</source>
        <translation>聚焦法则</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>GB/s</source>
        <translation>GB/s</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/s</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>r/min</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>dB/in</source>
        <translation>dB/in</translation>
    </message>
    <message>
        <source>dB/m</source>
        <translation>dB/m</translation>
    </message>
    <message>
        <source>dB/mm</source>
        <translation>dB/mm</translation>
    </message>
    <message>
        <source>dB/µs</source>
        <translation>dB/µs</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>帧/秒</translation>
    </message>
    <message>
        <source>frm</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>g/mm³</source>
        <translation>g/mm³</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>in/s</source>
        <translation>in/s</translation>
    </message>
    <message>
        <source>in/µs</source>
        <translation>in/µs</translation>
    </message>
    <message>
        <source>in²</source>
        <translation>in²</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>mm/µs</source>
        <translation>mm/µs</translation>
    </message>
    <message>
        <source>mm²</source>
        <translation>mm²</translation>
    </message>
    <message>
        <source>ns</source>
        <translation>ns</translation>
    </message>
    <message>
        <source>rad</source>
        <translation>rad</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>spl/in</source>
        <translation>点/in</translation>
    </message>
    <message>
        <source>spl/mm</source>
        <translation>点/mm</translation>
    </message>
    <message>
        <source>ticks/in</source>
        <translation>脉冲/in</translation>
    </message>
    <message>
        <source>ticks/mm</source>
        <translation>脉冲/mm</translation>
    </message>
    <message>
        <source>ticks/°</source>
        <translation>脉冲/°</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>µs</source>
        <translation>µs</translation>
    </message>
</context>
</TS>
