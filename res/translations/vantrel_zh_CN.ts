<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Vantrel</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <translation>OLE 初始化失败。请确认 OLE 库的版本正确。</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>自定义...</translation>
    </message>
    <message>
        <source>Windows...</source>
        <translation>窗口...</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Host View</source>
        <translation>主机视图</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>文件浏览器</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Button Bar</source>
        <translation>按钮栏</translation>
    </message>
    <message>
        <source>Show Host View</source>
        <translation>显示主机视图</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Clone Terminal</source>
        <translation>克隆终端</translation>
    </message>
    <message>
        <source>Clone Explorer</source>
        <translation>克隆文件浏览器</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>重新连接</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>新建会话</translation>
    </message>
    <message>
        <source>Open Capture File</source>
        <translation>打开捕获文件</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Failed to write the register!</source>
        <translation>写寄存器失败！</translation>
    </message>
    <message>
        <source>No changes found!</source>
        <translation>没有发现任何修改！</translation>
    </message>
    <message>
        <source>Failed to save custom changes!</source>
        <translation>保存自定义修改失败！</translation>
    </message>
    <message>
        <source>Unknown file format!</source>
        <translation>未知的文件格式！</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Default Sessions</source>
        <translation>默认会话</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>ANSI Color</source>
        <translation>ANSI 颜色</translation>
    </message>
    <message>
        <source>Color Scheme</source>
        <translation>配色方案</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>竖线</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>横线</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>Terminal Margin must be at most %u pixels!</source>
        <translation>终端边距不能超过 %u 像素！</translation>
    </message>
    <message>
        <source>Line Spacing must be at most %u pixels!</source>
        <translation>行间距不能超过 %u 像素！</translation>
    </message>
    <message>
        <source>Max Column Number must be at least %u!</source>
        <translation>最大列数不能少于 %u！</translation>
    </message>
    <message>
        <source>Cursor Interval must be at least %u ms!</source>
        <translation>光标闪烁间隔不能少于 %u 毫秒！</translation>
    </message>
    <message>
        <source>Invalid static MAC address!</source>
        <translation>无效的静态 MAC 地址！</translation>
    </message>
    <message>
        <source>Invalid lease time!</source>
        <translation>无效的租期！</translation>
    </message>
    <message>
        <source>Invalid subnet mask!</source>
        <translation>无效的子网掩码！</translation>
    </message>
    <message>
        <source>Invalid default router!</source>
        <translation>无效的默认路由器！</translation>
    </message>
    <message>
        <source>static</source>
        <translation>静态</translation>
    </message>
    <message>
        <source>dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Start IP %s size %u</source>
        <translation>起始 IP %s，数量 %u</translation>
    </message>
    <message>
        <source>Static IP %s for MAC %s</source>
        <translation>静态 IP %s，对应 MAC %s</translation>
    </message>
    <message>
        <source>Invalid bind interface!</source>
        <translation>无效的绑定网络接口！</translation>
    </message>
    <message>
        <source>Failed to start the DHCP server!</source>
        <translation>启动 DHCP 服务器失败！</translation>
    </message>
    <message>
        <source>A static lease can&apos;t be removed!</source>
        <translation>静态租约不能删除！</translation>
    </message>
    <message>
        <source>Invalid HTTP port!</source>
        <translation>无效的 HTTP 端口！</translation>
    </message>
    <message>
        <source>Failed to start the HTTP server!</source>
        <translation>启动 HTTP 服务器失败！</translation>
    </message>
    <message>
        <source>Invalid TFTP port!</source>
        <translation>无效的 TFTP 端口！</translation>
    </message>
    <message>
        <source>Invalid TFTP timeout!</source>
        <translation>无效的 TFTP 超时时间！</translation>
    </message>
    <message>
        <source>Invalid max retry!</source>
        <translation>无效的最大重试次数！</translation>
    </message>
    <message>
        <source>Failed to start the TFTP server!</source>
        <translation>启动 TFTP 服务器失败！</translation>
    </message>
    <message>
        <source>dhcpd is already running!</source>
        <translation>dhcpd 已经在运行！</translation>
    </message>
    <message>
        <source>DHCP Server started</source>
        <translation>DHCP 服务器已启动</translation>
    </message>
    <message>
        <source>Invalid hardware address length %u</source>
        <translation>无效的硬件地址长度 %u</translation>
    </message>
    <message>
        <source>Invalid operation code %u</source>
        <translation>无效的操作码 %u</translation>
    </message>
    <message>
        <source>Received a DHCP packet meant for another server!</source>
        <translation>收到的 DHCP 报文不是发给本机的！</translation>
    </message>
    <message>
        <source>The message type option is missing!</source>
        <translation>缺少消息类型选项！</translation>
    </message>
    <message>
        <source>Released IP %s from %s</source>
        <translation>释放 IP %s（来自 %s）</translation>
    </message>
    <message>
        <source>Invalid operation!</source>
        <translation>无效的操作！</translation>
    </message>
    <message>
        <source>DHCP Server stopped</source>
        <translation>DHCP 服务器已停止</translation>
    </message>
    <message>
        <source>Failed to get self address!</source>
        <translation>获取本机地址失败！</translation>
    </message>
    <message>
        <source>There is no free address!</source>
        <translation>没有可用的空闲地址！</translation>
    </message>
    <message>
        <source>There is no lease for the request!</source>
        <translation>没有与请求对应的租约！</translation>
    </message>
    <message>
        <source>There is no requested IP!</source>
        <translation>请求中没有 IP 地址！</translation>
    </message>
    <message>
        <source>This IP can&apos;t be allocated to the client!</source>
        <translation>无法为你分配这个 IP！</translation>
    </message>
    <message>
        <source>IP %s is allocated to %s</source>
        <translation>IP %s 已分配给 %s</translation>
    </message>
    <message>
        <source>IP %s is renewed for %s</source>
        <translation>IP %s 已为 %s 续租</translation>
    </message>
    <message>
        <source>httpd is already running!</source>
        <translation>httpd 已经在运行！</translation>
    </message>
    <message>
        <source>Failed to open the server socket!</source>
        <translation>打开服务器套接字失败！</translation>
    </message>
    <message>
        <source>HTTP Server started</source>
        <translation>HTTP 服务器已启动</translation>
    </message>
    <message>
        <source>Failed to handle the HTTP request!</source>
        <translation>处理 HTTP 请求失败！</translation>
    </message>
    <message>
        <source>Cannot find the session!</source>
        <translation>找不到该会话！</translation>
    </message>
    <message>
        <source>Failed to handle the HTTP response!</source>
        <translation>处理 HTTP 响应失败！</translation>
    </message>
    <message>
        <source>HTTP Server stopped</source>
        <translation>HTTP 服务器已停止</translation>
    </message>
    <message>
        <source>Failed to parse the HTTP request!</source>
        <translation>解析 HTTP 请求失败！</translation>
    </message>
    <message>
        <source>HTTP request for path &apos;%s&apos;</source>
        <translation>HTTP 请求路径“%s”</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>遇到无效的 URL！</translation>
    </message>
    <message>
        <source>Failed to access file &apos;%s&apos;!</source>
        <translation>访问文件“%s”失败！</translation>
    </message>
    <message>
        <source>Failed to send a data block!</source>
        <translation>发送数据块失败！</translation>
    </message>
    <message>
        <source>Sending would block!</source>
        <translation>发送受阻！</translation>
    </message>
    <message>
        <source>Sent a data block of %u bytes!</source>
        <translation>已发送数据块 %u 字节！</translation>
    </message>
    <message>
        <source>Failed to read path %s!</source>
        <translation>读取路径 %s 失败！</translation>
    </message>
    <message>
        <source>Access denied!</source>
        <translation>拒绝访问！</translation>
    </message>
    <message>
        <source>File name too long!</source>
        <translation>文件名越界！</translation>
    </message>
    <message>
        <source>Mode too long!</source>
        <translation>传输模式越界！</translation>
    </message>
    <message>
        <source>File name %s is not supported</source>
        <translation>不支持文件名 %s</translation>
    </message>
    <message>
        <source>Unsupported mode &apos;%s&apos;</source>
        <translation>不支持的传输模式“%s”</translation>
    </message>
    <message>
        <source>Request to %s file %s</source>
        <translation>请求 %s 文件 %s</translation>
    </message>
    <message>
        <source>Starting to send data blocks...</source>
        <translation>开始发送数据块...</translation>
    </message>
    <message>
        <source>Sent data block %u!</source>
        <translation>发送数据块 %u！</translation>
    </message>
    <message>
        <source>Invalid packet length %u!</source>
        <translation>无效的报文长度 %u！</translation>
    </message>
    <message>
        <source>Finished sending data, total blocks: %u</source>
        <translation>数据发送完成，共 %u 块</translation>
    </message>
    <message>
        <source>TFTP Server started</source>
        <translation>TFTP 服务器已启动</translation>
    </message>
    <message>
        <source>TFTP Server stopped</source>
        <translation>TFTP 服务器已停止</translation>
    </message>
    <message>
        <source>tftpd is already running!</source>
        <translation>tftpd 已经在运行！</translation>
    </message>
    <message>
        <source>Tiny Server</source>
        <translation>微型服务器</translation>
    </message>
    <message>
        <source>%s, Version %d.%d.%d.%d, Built %s - %s</source>
        <translation>%s，版本 %d.%d.%d.%d，构建于 %s - %s</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>更新记录</translation>
    </message>
    <message>
        <source>Contribution</source>
        <translation>贡献</translation>
    </message>
    <message>
        <source>Third-Party Notices</source>
        <translation>第三方声明</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>关于 Vantrel</translation>
    </message>
    <message>
        <source>&lt;a&gt;Click here to donate!&lt;/a&gt;</source>
        <translation>&lt;a&gt;点击这里捐助！&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a&gt;Click here to show the contributors!&lt;/a&gt;</source>
        <translation>&lt;a&gt;点击这里显示贡献者！&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This name is not allowed!</source>
        <translation>不允许使用这个名称！</translation>
    </message>
    <message>
        <source>%u Rows, %u Cols</source>
        <translation>%u 行，%u 列</translation>
    </message>
    <message>
        <source>Chat Window</source>
        <translation>聊天窗口</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Vantrel</source>
        <translation>Vantrel</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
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
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Application Look</source>
        <translation>应用程序外观(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Select window:</source>
        <translation>选择窗口：</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Close Window(s)</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>Please choose the language of the user interface:</source>
        <translation>请选择用户界面的语言：</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%s&quot;&gt;Visit the Vantrel home page&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%s&quot;&gt;访问 Vantrel 主页&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Vantrel is made better by everyone who reports a problem, suggests an idea or sends a change. Thank you!</source>
        <translation>每一位报告问题、提出建议或提交修改的人都让 Vantrel 变得更好。谢谢你们！</translation>
    </message>
    <message>
        <source>Contributors</source>
        <translation>贡献者</translation>
    </message>
    <message>
        <source>Contributors&apos; names are added in the next release.</source>
        <translation>贡献者的名字将在下一个版本中加入。</translation>
    </message>
    <message>
        <source>Vantrel is built with the Qt toolkit, which is licensed under the GNU Lesser General Public License version 3:</source>
        <translation>Vantrel 基于 Qt 工具包构建，Qt 以 GNU 宽通用公共许可证第 3 版授权：</translation>
    </message>
    <message>
        <source>Vantrel uses libssh2 for SSH2 and SFTP, under the following license:</source>
        <translation>Vantrel 使用 libssh2 实现 SSH2 与 SFTP，其许可如下：</translation>
    </message>
    <message>
        <source>Vantrel uses OpenSSL for cryptography, which is licensed under the Apache License 2.0:</source>
        <translation>Vantrel 使用 OpenSSL 完成加密运算，OpenSSL 以 Apache 许可证 2.0 授权：</translation>
    </message>
    <message>
        <source>Vantrel uses libtelnet for the Telnet protocol, which is in the public domain:</source>
        <translation>Vantrel 使用 libtelnet 实现 Telnet 协议，libtelnet 属于公有领域：</translation>
    </message>
    <message>
        <source>Vantrel uses Lua to run button scripts, under the following license:</source>
        <translation>Vantrel 使用 Lua 运行按钮脚本，其许可如下：</translation>
    </message>
    <message>
        <source>Vantrel uses libusb to reach the Quarkle board, which is licensed under the GNU Lesser General Public License version 2.1:</source>
        <translation>Vantrel 使用 libusb 访问 Quarkle 板卡，libusb 以 GNU 宽通用公共许可证第 2.1 版授权：</translation>
    </message>
    <message>
        <source>Vantrel uses pugixml to read and write XML, under the following license:</source>
        <translation>Vantrel 使用 pugixml 读写 XML，其许可如下：</translation>
    </message>
    <message>
        <source>The full text of the GNU Lesser General Public License version 3:</source>
        <translation>GNU 宽通用公共许可证第 3 版全文：</translation>
    </message>
    <message>
        <source>The full text of the GNU General Public License version 3, which the GNU Lesser General Public License version 3 builds on:</source>
        <translation>GNU 通用公共许可证第 3 版全文（GNU 宽通用公共许可证第 3 版以其为基础）：</translation>
    </message>
    <message>
        <source>The full text of the GNU Lesser General Public License version 2.1:</source>
        <translation>GNU 宽通用公共许可证第 2.1 版全文：</translation>
    </message>
    <message>
        <source>The full text of the Apache License 2.0:</source>
        <translation>Apache 许可证 2.0 全文：</translation>
    </message>
    <message>
        <source>Search in Terminal</source>
        <translation>在终端中查找</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>Search Down</source>
        <translation>向下查找</translation>
    </message>
    <message>
        <source>Match Whole Word</source>
        <translation>全字匹配</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Cannot find &apos;%s&apos;!</source>
        <translation>找不到“%s”！</translation>
    </message>
    <message>
        <source>Do you wish to paste the following content?</source>
        <translation>确定要粘贴以下内容吗？</translation>
    </message>
    <message>
        <source>Save Log to...</source>
        <translation>日志保存到...</translation>
    </message>
    <message>
        <source>Log Files (*.log);;All Files (*)</source>
        <translation>日志文件 (*.log);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Log Options</source>
        <translation>日志选项</translation>
    </message>
    <message>
        <source>No Line Timestamp</source>
        <translation>行首不加时间戳</translation>
    </message>
    <message>
        <source>HH:MM:SS.SSS</source>
        <translation>HH:MM:SS.SSS</translation>
    </message>
    <message>
        <source>YYYY-mm-dd HH:MM:SS</source>
        <translation>YYYY-mm-dd HH:MM:SS</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>New Color Scheme</source>
        <translation>新建配色方案</translation>
    </message>
    <message>
        <source>Color Scheme Name:</source>
        <translation>配色方案名称：</translation>
    </message>
    <message>
        <source>Color Scheme: %s</source>
        <translation>配色方案：%s</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>编辑...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>新建...</translation>
    </message>
    <message>
        <source>ANSI Black</source>
        <translation>ANSI 黑色</translation>
    </message>
    <message>
        <source>ANSI Black Bold</source>
        <translation>ANSI 黑色加亮</translation>
    </message>
    <message>
        <source>ANSI Red</source>
        <translation>ANSI 红色</translation>
    </message>
    <message>
        <source>ANSI Red Bold</source>
        <translation>ANSI 红色加亮</translation>
    </message>
    <message>
        <source>ANSI Green</source>
        <translation>ANSI 绿色</translation>
    </message>
    <message>
        <source>ANSI Green Bold</source>
        <translation>ANSI 绿色加亮</translation>
    </message>
    <message>
        <source>ANSI Yellow</source>
        <translation>ANSI 黄色</translation>
    </message>
    <message>
        <source>ANSI Yellow Bold</source>
        <translation>ANSI 黄色加亮</translation>
    </message>
    <message>
        <source>ANSI Blue</source>
        <translation>ANSI 蓝色</translation>
    </message>
    <message>
        <source>ANSI Blue Bold</source>
        <translation>ANSI 蓝色加亮</translation>
    </message>
    <message>
        <source>ANSI Magenta</source>
        <translation>ANSI 品红</translation>
    </message>
    <message>
        <source>ANSI Magenta Bold</source>
        <translation>ANSI 品红加亮</translation>
    </message>
    <message>
        <source>ANSI Cyan</source>
        <translation>ANSI 青色</translation>
    </message>
    <message>
        <source>ANSI Cyan Bold</source>
        <translation>ANSI 青色加亮</translation>
    </message>
    <message>
        <source>ANSI White</source>
        <translation>ANSI 白色</translation>
    </message>
    <message>
        <source>ANSI White Bold</source>
        <translation>ANSI 白色加亮</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>加亮</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>单色</translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation>前景色：</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景色：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>方案名称</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Normal Color</source>
        <translation>普通颜色</translation>
    </message>
    <message>
        <source>Highlight Color</source>
        <translation>高亮颜色</translation>
    </message>
    <message>
        <source>New Color Plan</source>
        <translation>新建颜色方案</translation>
    </message>
    <message>
        <source>ANSI color plan name:</source>
        <translation>ANSI 颜色方案名称：</translation>
    </message>
    <message>
        <source>Based on ANSI color plan:</source>
        <translation>基于 ANSI 颜色方案：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Invalid COM port!</source>
        <translation>无效的串口！</translation>
    </message>
    <message>
        <source>Invalid baud rate!</source>
        <translation>无效的波特率！</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>串口：</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation>数据位：</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>校验位：</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>停止位：</translation>
    </message>
    <message>
        <source>Enter SSH2 User Name</source>
        <translation>输入 SSH2 用户名</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Save user name</source>
        <translation>保存用户名</translation>
    </message>
    <message>
        <source>Enter SSH2 Password</source>
        <translation>输入 SSH2 密码</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>保存密码</translation>
    </message>
    <message>
        <source>SSH2 Login Failed</source>
        <translation>SSH2 登录失败</translation>
    </message>
    <message>
        <source>Failed to list the folder (%u)</source>
        <translation>列出文件夹失败 (%u)</translation>
    </message>
    <message>
        <source>Total size %llu bytes</source>
        <translation>总大小 %llu 字节</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>正在上传...</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>正在计算...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>New Host Group</source>
        <translation>新建主机组</translation>
    </message>
    <message>
        <source>New Host</source>
        <translation>新建主机</translation>
    </message>
    <message>
        <source>Choose Protocol</source>
        <translation>选择协议</translation>
    </message>
    <message>
        <source>Please choose the protocol to connect to your remote server:</source>
        <translation>请选择连接远程服务器所用的协议：</translation>
    </message>
    <message>
        <source>Protocol Parameters</source>
        <translation>协议参数</translation>
    </message>
    <message>
        <source>Enter the SSH2 server parameters</source>
        <translation>输入 SSH2 服务器参数</translation>
    </message>
    <message>
        <source>Enter the Telnet server parameters</source>
        <translation>输入 Telnet 服务器参数</translation>
    </message>
    <message>
        <source>Enter the serial port parameters</source>
        <translation>输入串口参数</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>主机名称</translation>
    </message>
    <message>
        <source>What name do you want for your host?</source>
        <translation>要给这台主机起什么名字？</translation>
    </message>
    <message>
        <source>Please name your host.</source>
        <translation>请为主机命名。</translation>
    </message>
    <message>
        <source>Host name:</source>
        <translation>主机名：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Open as explorer</source>
        <translation>以文件浏览器方式打开</translation>
    </message>
    <message>
        <source>SSH2</source>
        <translation>SSH2</translation>
    </message>
    <message>
        <source>Telnet</source>
        <translation>Telnet</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Host Selection</source>
        <translation>选择主机</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>会话选项</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>会话名称：</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>协议类型：</translation>
    </message>
    <message>
        <source>You need to enter a session name!</source>
        <translation>必须输入会话名称！</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>主机：</translation>
    </message>
    <message>
        <source>Enable SSH2 keep-alive</source>
        <translation>启用 SSH2 保活</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Please enter the SSH2 host!</source>
        <translation>请输入 SSH2 主机！</translation>
    </message>
    <message>
        <source>Please enter the SSH2 port!</source>
        <translation>请输入 SSH2 端口！</translation>
    </message>
    <message>
        <source>Please enter the Telnet host!</source>
        <translation>请输入 Telnet 主机！</translation>
    </message>
    <message>
        <source>Please enter the Telnet port!</source>
        <translation>请输入 Telnet 端口！</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>本地文件：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Terminal:</source>
        <translation>终端类型：</translation>
    </message>
    <message>
        <source>Scrollback:</source>
        <translation>回滚行数：</translation>
    </message>
    <message>
        <source>Quick Connect</source>
        <translation>快速连接</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户：</translation>
    </message>
    <message>
        <source>Save session</source>
        <translation>保存会话</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>Color Scheme:</source>
        <translation>配色方案：</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>字符编码：</translation>
    </message>
    <message>
        <source>GB2312 - Simplified Chinese</source>
        <translation>GB2312 - 简体中文</translation>
    </message>
    <message>
        <source>Big5 - Traditional Chinese</source>
        <translation>Big5 - 繁体中文</translation>
    </message>
    <message>
        <source>STM32 ISP Programmer (Beta)</source>
        <translation>STM32 ISP 编程器（测试版）</translation>
    </message>
    <message>
        <source>Write Image</source>
        <translation>写入镜像</translation>
    </message>
    <message>
        <source>Read Image</source>
        <translation>读取镜像</translation>
    </message>
    <message>
        <source>Unlock RDP (Read Protection)</source>
        <translation>解除 RDP（读保护）</translation>
    </message>
    <message>
        <source>Erase All (Write Image)</source>
        <translation>全片擦除（写入镜像时）</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>基地址：</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>页大小：</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>偏移：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>镜像：</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Make sure the chip is in ISP mode now!</source>
        <translation>请确认芯片现在处于 ISP 模式！</translation>
    </message>
    <message>
        <source>Please select the COM port!</source>
        <translation>请选择串口！</translation>
    </message>
    <message>
        <source>Please select the baud rate!</source>
        <translation>请选择波特率！</translation>
    </message>
    <message>
        <source>Please choose the image to program into the chip!</source>
        <translation>请指定要烧录到芯片的镜像！</translation>
    </message>
    <message>
        <source>Please choose a file to store the image read from the chip!</source>
        <translation>请指定保存芯片镜像的文件！</translation>
    </message>
    <message>
        <source>The flash Base is empty!</source>
        <translation>Flash 基地址为空！</translation>
    </message>
    <message>
        <source>The program Size is zero!</source>
        <translation>烧录大小为零！</translation>
    </message>
    <message>
        <source>The specified file is empty!</source>
        <translation>指定的文件为空！</translation>
    </message>
    <message>
        <source>The specified file is shorter than the program size!</source>
        <translation>指定的文件小于烧录大小！</translation>
    </message>
    <message>
        <source>Failed to read the file!</source>
        <translation>读取文件失败！</translation>
    </message>
    <message>
        <source>Failed to create the programming thread!</source>
        <translation>创建烧录线程失败！</translation>
    </message>
    <message>
        <source>Starting to program...</source>
        <translation>开始烧录...</translation>
    </message>
    <message>
        <source>Failed to open the COM port!</source>
        <translation>打开串口失败！</translation>
    </message>
    <message>
        <source>Failed to initialize the COM port!</source>
        <translation>初始化串口失败！</translation>
    </message>
    <message>
        <source>Failed to sync with the STM32 chip! - code(%u)</source>
        <translation>与 STM32 芯片同步失败！- code(%u)</translation>
    </message>
    <message>
        <source>Synced with the STM32 chip successfully!</source>
        <translation>与 STM32 芯片同步成功！</translation>
    </message>
    <message>
        <source>Trying to unlock STM32 RDP...</source>
        <translation>正在尝试解除 STM32 读保护...</translation>
    </message>
    <message>
        <source>Failed to unlock STM32 RDP! - code(%u)</source>
        <translation>解除 STM32 读保护失败！- code(%u)</translation>
    </message>
    <message>
        <source>Unlocked STM32 RDP successfully!</source>
        <translation>解除 STM32 读保护成功！</translation>
    </message>
    <message>
        <source>The target chip&apos;s RDP is active: check Unlock RDP, then retry!</source>
        <translation>目标芯片的读保护已开启，请勾选“解除 RDP”后重试！</translation>
    </message>
    <message>
        <source>Failed to erase STM32 flash! - code(%u)</source>
        <translation>擦除 STM32 Flash 失败！- code(%u)</translation>
    </message>
    <message>
        <source>Erased STM32 flash successfully!</source>
        <translation>擦除 STM32 Flash 成功！</translation>
    </message>
    <message>
        <source>Programmed data at offset 0x%08X OK!</source>
        <translation>烧录数据偏移 0x%08X 成功！</translation>
    </message>
    <message>
        <source>Failed to program data at offset 0x%08X!</source>
        <translation>烧录数据偏移 0x%08X 失败！</translation>
    </message>
    <message>
        <source>Verification failed at 0x%08X!</source>
        <translation>校验数据在 0x%08X 处失败！</translation>
    </message>
    <message>
        <source>Verified data at offset 0x%08X OK!</source>
        <translation>校验数据偏移 0x%08X 成功！</translation>
    </message>
    <message>
        <source>Read data at 0x%08X OK!</source>
        <translation>读取 0x%08X 处数据成功！</translation>
    </message>
    <message>
        <source>Failed to read data at 0x%08X!</source>
        <translation>读取 0x%08X 处数据失败！</translation>
    </message>
    <message>
        <source>Failed to create file &apos;%s&apos;!</source>
        <translation>创建文件“%s”失败！</translation>
    </message>
    <message>
        <source>Global Options</source>
        <translation>全局选项</translation>
    </message>
    <message>
        <source>Do not open a default session</source>
        <translation>启动时不打开默认会话</translation>
    </message>
    <message>
        <source>Reopen the last sessions</source>
        <translation>记住上次的会话</translation>
    </message>
    <message>
        <source>Use custom sessions</source>
        <translation>使用自定义会话</translation>
    </message>
    <message>
        <source>Prompt when pasting more than</source>
        <translation>粘贴超过以下行数时提示</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Copy on select</source>
        <translation>选中即复制</translation>
    </message>
    <message>
        <source>Paste with the right mouse button</source>
        <translation>右键粘贴</translation>
    </message>
    <message>
        <source>Expand a double-click selection with the Ctrl key</source>
        <translation>按住 Ctrl 键双击时扩展选择</translation>
    </message>
    <message>
        <source>Select whole lines with the Shift key</source>
        <translation>按住 Shift 键时选择整行</translation>
    </message>
    <message>
        <source>Terminal Margin:</source>
        <translation>终端边距：</translation>
    </message>
    <message>
        <source>Max Column Number:</source>
        <translation>最大列数：</translation>
    </message>
    <message>
        <source>Line Spacing:</source>
        <translation>行间距：</translation>
    </message>
    <message>
        <source>Show the terminal size on the status bar</source>
        <translation>在状态栏显示终端大小</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>光标</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>样式：</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>间隔：</translation>
    </message>
    <message>
        <source>Use this as the default color scheme:</source>
        <translation>默认配色方案：</translation>
    </message>
    <message>
        <source>Use this as the default console type:</source>
        <translation>默认终端类型：</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>字体...</translation>
    </message>
    <message>
        <source>%s %upt </source>
        <translation>%s %u 磅 </translation>
    </message>
    <message>
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Category Name:</source>
        <translation>分类名称：</translation>
    </message>
    <message>
        <source>Button Design - Powered by Lua</source>
        <translation>按钮设计 - 由 Lua 驱动</translation>
    </message>
    <message>
        <source>Button Name:</source>
        <translation>按钮名称：</translation>
    </message>
    <message>
        <source>Tooltip Text:</source>
        <translation>提示文字：</translation>
    </message>
    <message>
        <source>Script:</source>
        <translation>脚本：</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>输出：</translation>
    </message>
    <message>
        <source>Dialog Sample</source>
        <translation>对话框示例</translation>
    </message>
    <message>
        <source>Loop Sample</source>
        <translation>循环示例</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Failed to run the script!
</source>
        <translation>运行脚本失败！
</translation>
    </message>
    <message>
        <source>New Category...</source>
        <translation>新建分类...</translation>
    </message>
    <message>
        <source>Edit Category...</source>
        <translation>编辑分类...</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>删除分类</translation>
    </message>
    <message>
        <source>New Button...</source>
        <translation>新建按钮...</translation>
    </message>
    <message>
        <source>Edit Button...</source>
        <translation>编辑按钮...</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <translation>删除按钮</translation>
    </message>
    <message>
        <source>Move Button Left</source>
        <translation>按钮左移</translation>
    </message>
    <message>
        <source>Move Button Right</source>
        <translation>按钮右移</translation>
    </message>
    <message>
        <source>Copy Button</source>
        <translation>复制按钮</translation>
    </message>
    <message>
        <source>Paste Button</source>
        <translation>粘贴按钮</translation>
    </message>
    <message>
        <source>Quarkle Device</source>
        <translation>Quarkle 设备</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>寄存器</translation>
    </message>
    <message>
        <source>Register Details</source>
        <translation>寄存器详情</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>产品：</translation>
    </message>
    <message>
        <source>Hardware:</source>
        <translation>硬件：</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>固件：</translation>
    </message>
    <message>
        <source>Register Index:</source>
        <translation>寄存器索引：</translation>
    </message>
    <message>
        <source>Register Value:</source>
        <translation>寄存器值：</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高位</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低位</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Quarkle Configuration (*.xml);;All Files (*)</source>
        <translation>Quarkle 配置 (*.xml);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>TFTP</source>
        <translation>TFTP</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Bind Interface:</source>
        <translation>绑定接口：</translation>
    </message>
    <message>
        <source>Log Level:</source>
        <translation>日志级别：</translation>
    </message>
    <message>
        <source>DHCP Pool</source>
        <translation>DHCP 地址池</translation>
    </message>
    <message>
        <source>Enable DHCP Server</source>
        <translation>启用 DHCP 服务器</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>地址池</translation>
    </message>
    <message>
        <source>Lease Time</source>
        <translation>租期</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>分配时间</translation>
    </message>
    <message>
        <source>Renewed</source>
        <translation>续租时间</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>静态</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>起始地址</translation>
    </message>
    <message>
        <source>Address Number</source>
        <translation>地址数量</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>静态 IP</translation>
    </message>
    <message>
        <source>Static MAC</source>
        <translation>静态 MAC</translation>
    </message>
    <message>
        <source>Subnet Mask (Opt 1)</source>
        <translation>子网掩码（选项 1）</translation>
    </message>
    <message>
        <source>Default Router (Opt 3)</source>
        <translation>默认路由器（选项 3）</translation>
    </message>
    <message>
        <source>Pool Type:</source>
        <translation>地址池类型：</translation>
    </message>
    <message>
        <source>Lease Time (minutes):</source>
        <translation>租期（分钟）：</translation>
    </message>
    <message>
        <source>Boot File:</source>
        <translation>启动文件：</translation>
    </message>
    <message>
        <source>Enable HTTP Server</source>
        <translation>启用 HTTP 服务器</translation>
    </message>
    <message>
        <source>Select HTTP Root</source>
        <translation>选择 HTTP 根目录</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>主目录：</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Enable TFTP Server</source>
        <translation>启用 TFTP 服务器</translation>
    </message>
    <message>
        <source>Select Download Path</source>
        <translation>选择下载目录</translation>
    </message>
    <message>
        <source>Select Upload Path</source>
        <translation>选择上传目录</translation>
    </message>
    <message>
        <source>Enable Read</source>
        <translation>允许读取</translation>
    </message>
    <message>
        <source>Enable Write</source>
        <translation>允许写入</translation>
    </message>
    <message>
        <source>Restrict paths</source>
        <translation>路径限制</translation>
    </message>
    <message>
        <source>Download Path:</source>
        <translation>下载目录：</translation>
    </message>
    <message>
        <source>Upload Path:</source>
        <translation>上传目录：</translation>
    </message>
    <message>
        <source>Timeout (seconds):</source>
        <translation>超时（秒）：</translation>
    </message>
    <message>
        <source>Max Retry:</source>
        <translation>最大重试次数：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Download to...</source>
        <translation>下载到...</translation>
    </message>
    <message>
        <source>The name is empty!</source>
        <translation>名称为空！</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他用户</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>执行</translation>
    </message>
    <message>
        <source>Return to the home folder</source>
        <translation>返回主目录</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>进入</translation>
    </message>
    <message>
        <source>Go to the specified path</source>
        <translation>进入指定的路径</translation>
    </message>
    <message>
        <source>Invalid path!</source>
        <translation>无效的路径！</translation>
    </message>
    <message>
        <source>New Pool (&amp;N)</source>
        <translation>新建地址池(&amp;N)</translation>
    </message>
    <message>
        <source>Edit Pool (&amp;E)</source>
        <translation>编辑地址池(&amp;E)</translation>
    </message>
    <message>
        <source>Remove Pool (&amp;R)</source>
        <translation>删除地址池(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Remove Lease</source>
        <translation>删除租约(&amp;R)</translation>
    </message>
    <message>
        <source>New Host &amp;Group</source>
        <translation>新建主机组(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>连接(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;New Host</source>
        <translation>新建主机(&amp;N)</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>下载...</translation>
    </message>
    <message>
        <source>Upload...</source>
        <translation>上传...</translation>
    </message>
    <message>
        <source>&amp;Tabs</source>
        <translation>选项卡(&amp;T)</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>&amp;Log...</source>
        <translation>日志(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>全选(&amp;S)</translation>
    </message>
    <message>
        <source>Clear Scrollback</source>
        <translation>清除回滚缓冲区</translation>
    </message>
    <message>
        <source>&amp;Chat Window</source>
        <translation>聊天窗口(&amp;C)</translation>
    </message>
    <message>
        <source>Session Options...</source>
        <translation>会话选项...</translation>
    </message>
    <message>
        <source>&amp;Global Options...</source>
        <translation>全局选项(&amp;G)...</translation>
    </message>
    <message>
        <source>Tiny Server Settings...</source>
        <translation>微型服务器设置...</translation>
    </message>
    <message>
        <source>T&amp;iny Server Tracer</source>
        <translation>微型服务器日志(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>STM32 ISP Programmer...</source>
        <translation>STM32 ISP 编程器...</translation>
    </message>
    <message>
        <source>Quarkle...</source>
        <translation>Quarkle...</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Run Script...</source>
        <translation>运行脚本...</translation>
    </message>
    <message>
        <source>Stop Script</source>
        <translation>停止脚本</translation>
    </message>
    <message>
        <source>Send &amp;Input to All Tabs</source>
        <translation>输入发送到所有标签页(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>打印设置(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>打印预览(&amp;V)</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>查找(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>层叠(&amp;C)</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontally</source>
        <translation>水平平铺(&amp;H)</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>垂直平铺(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Toolbars and Docking Windows</source>
        <translation>工具栏和停靠窗口(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>Page erase reaches only up to page 255: check Erase All, then retry!</source>
        <translation>按页擦除只能擦除到第 255 页：请勾选“全片擦除”后重试！</translation>
    </message>
    <message>
        <source>Progress log</source>
        <translation>进度日志</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>高对比度(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Host View</source>
        <translation>主机视图(&amp;H)</translation>
    </message>
    <message>
        <source>A file did not arrive whole and was removed</source>
        <translation>有文件未能完整传输，已删除</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 上一步(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>下一步(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>ANSI - GBK</source>
        <translation>ANSI - GBK</translation>
    </message>
    <message>
        <source>This script has been running for %d seconds. Stop it?</source>
        <translation>此脚本已运行 %d 秒，是否停止？</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <translation>%s（%s）</translation>
    </message>
    <message>
        <source>No board found</source>
        <translation>未找到板卡</translation>
    </message>
    <message>
        <source>Host name not found: %s</source>
        <translation>找不到主机名：%s</translation>
    </message>
    <message>
        <source>%s: %s port %u</source>
        <translation>%s：%s 端口 %u</translation>
    </message>
    <message>
        <source>SSH handshake with %s failed</source>
        <translation>与 %s 的 SSH 握手失败</translation>
    </message>
    <message>
        <source>The host key of %s has changed; the connection was refused</source>
        <translation>%s 的主机密钥已改变，连接已被拒绝</translation>
    </message>
    <message>
        <source>Login refused by the server</source>
        <translation>服务器拒绝登录</translation>
    </message>
    <message>
        <source>Cannot open %s: %s</source>
        <translation>无法打开 %s：%s</translation>
    </message>
    <message>
        <source>No device for %s</source>
        <translation>%s 没有对应的设备</translation>
    </message>
    <message>
        <source>Device %s was removed</source>
        <translation>设备 %s 已被移除</translation>
    </message>
    <message>
        <source>Connection closed by %s</source>
        <translation>连接已被 %s 关闭</translation>
    </message>
    <message>
        <source>Connection to %s lost</source>
        <translation>与 %s 的连接已断开</translation>
    </message>
    <message>
        <source>Session List</source>
        <translation>会话列表</translation>
    </message>
    <message>
        <source>Choose the buttons of the toolbar</source>
        <translation>选择工具栏上的按钮</translation>
    </message>
    <message>
        <source>Activate or close the open session windows</source>
        <translation>激活或关闭打开的会话窗口</translation>
    </message>
    <message>
        <source>Show the program in high contrast</source>
        <translation>以高对比度显示程序</translation>
    </message>
    <message>
        <source>Show or hide the Host View</source>
        <translation>显示或隐藏主机视图</translation>
    </message>
    <message>
        <source>Disconnect the active session from its host</source>
        <translation>断开当前会话与主机的连接</translation>
    </message>
    <message>
        <source>Open another terminal session to the same host</source>
        <translation>打开到同一主机的另一个终端会话</translation>
    </message>
    <message>
        <source>Open a file explorer on the same host</source>
        <translation>打开同一主机的文件浏览器</translation>
    </message>
    <message>
        <source>Connect the active session to its host again</source>
        <translation>重新连接当前会话的主机</translation>
    </message>
    <message>
        <source>Download the selected files</source>
        <translation>下载所选文件</translation>
    </message>
    <message>
        <source>Upload files into the remote folder</source>
        <translation>将文件上传到远程文件夹</translation>
    </message>
    <message>
        <source>Show the sessions as tabs</source>
        <translation>以选项卡显示会话</translation>
    </message>
    <message>
        <source>Delete the selected files</source>
        <translation>删除所选文件</translation>
    </message>
    <message>
        <source>Rename the selected file or change its permissions</source>
        <translation>重命名所选文件或修改其权限</translation>
    </message>
    <message>
        <source>List the remote folder again</source>
        <translation>重新列出远程文件夹</translation>
    </message>
    <message>
        <source>Start or stop writing the session into a log file</source>
        <translation>开始或停止将会话写入日志文件</translation>
    </message>
    <message>
        <source>Select the whole text of the terminal, scrollback included</source>
        <translation>选择终端的全部文本（包括回滚缓冲区）</translation>
    </message>
    <message>
        <source>Clear the lines that have scrolled out of the terminal</source>
        <translation>清除已滚出终端的行</translation>
    </message>
    <message>
        <source>Show or hide the chat window</source>
        <translation>显示或隐藏聊天窗口</translation>
    </message>
    <message>
        <source>Change the settings of the active session</source>
        <translation>修改当前会话的设置</translation>
    </message>
    <message>
        <source>Change the settings of the program and of new sessions</source>
        <translation>修改程序和新会话的设置</translation>
    </message>
    <message>
        <source>Set up and start the DHCP, HTTP and TFTP servers</source>
        <translation>设置并启动 DHCP、HTTP 和 TFTP 服务器</translation>
    </message>
    <message>
        <source>Show or hide the log of the Tiny Servers</source>
        <translation>显示或隐藏微型服务器日志</translation>
    </message>
    <message>
        <source>Program an STM32 microcontroller through a serial port</source>
        <translation>通过串口为 STM32 单片机编程</translation>
    </message>
    <message>
        <source>Configure a Quarkle board attached by USB</source>
        <translation>配置通过 USB 连接的 Quarkle 板</translation>
    </message>
    <message>
        <source>Show the user interface in English</source>
        <translation>以英文显示用户界面</translation>
    </message>
    <message>
        <source>Show the user interface in Simplified Chinese</source>
        <translation>以简体中文显示用户界面</translation>
    </message>
    <message>
        <source>Run a Lua script against this session</source>
        <translation>对此会话运行 Lua 脚本</translation>
    </message>
    <message>
        <source>Stop the script running in this session</source>
        <translation>停止此会话中正在运行的脚本</translation>
    </message>
    <message>
        <source>Send the chat window&apos;s lines and the buttons&apos; text to every terminal tab</source>
        <translation>将聊天窗口的文字和按钮产生的文字发送到每个终端标签页</translation>
    </message>
    <message>
        <source>Open a new session through a quick connection</source>
        <translation>通过快速连接打开新会话</translation>
    </message>
    <message>
        <source>Replay a capture file in a new session</source>
        <translation>在新会话中回放捕获文件</translation>
    </message>
    <message>
        <source>Close the active session</source>
        <translation>关闭当前会话</translation>
    </message>
    <message>
        <source>Choose the printer and its options</source>
        <translation>选择打印机及其选项</translation>
    </message>
    <message>
        <source>Print the contents of the active session</source>
        <translation>打印当前会话的内容</translation>
    </message>
    <message>
        <source>Show how the active session will look when printed</source>
        <translation>预览当前会话的打印效果</translation>
    </message>
    <message>
        <source>Open this file again</source>
        <translation>再次打开此文件</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>将所选内容复制到剪贴板</translation>
    </message>
    <message>
        <source>Find text in the terminal</source>
        <translation>在终端中查找文本</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the session</source>
        <translation>将剪贴板内容粘贴到会话中</translation>
    </message>
    <message>
        <source>Arrange the session windows so that they overlap</source>
        <translation>将会话窗口层叠排列</translation>
    </message>
    <message>
        <source>Arrange the session windows one above the other</source>
        <translation>将会话窗口上下排列</translation>
    </message>
    <message>
        <source>Arrange the session windows side by side</source>
        <translation>将会话窗口并排排列</translation>
    </message>
    <message>
        <source>Show the program&apos;s version, licenses and contributors</source>
        <translation>显示程序的版本、许可证和贡献者</translation>
    </message>
    <message>
        <source>Close all sessions and quit Vantrel</source>
        <translation>关闭所有会话并退出 Vantrel</translation>
    </message>
    <message>
        <source>Show or hide the toolbar and the panes</source>
        <translation>显示或隐藏工具栏和窗格</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>显示或隐藏状态栏</translation>
    </message>
    <message>
        <source>The user interface is now in the chosen language.</source>
        <translation>界面已切换为所选语言。</translation>
    </message>
    <message>
        <source>Please enter the user name to log in to host %s.</source>
        <translation>请输入登录主机 %s 的用户名。</translation>
    </message>
    <message>
        <source>The password was not accepted. Please enter the correct password to log in as %s@%s.</source>
        <translation>密码未被接受。请输入以 %s@%s 登录的正确密码。</translation>
    </message>
    <message>
        <source>Failed to log in as %s@%s.
Click OK to try again.</source>
        <translation>以 %s@%s 登录失败。
点击“确定”重试。</translation>
    </message>
    <message>
        <source>Failed to delete %s (%d)</source>
        <translation>删除 %s 失败 (%d)</translation>
    </message>
    <message>
        <source>Failed to rename %s (%d)</source>
        <translation>重命名 %s 失败 (%d)</translation>
    </message>
    <message>
        <source>Failed to create the folder %s (%d)</source>
        <translation>创建文件夹 %s 失败 (%d)</translation>
    </message>
    <message>
        <source>Please enter the password to log in as %s@%s.</source>
        <translation>请输入以 %s@%s 登录的密码。</translation>
    </message>
    <message>
        <source>Unknown SSH2 Host Key</source>
        <translation>未知的 SSH2 主机密钥</translation>
    </message>
    <message>
        <source>The host key of %s is not known.
%s key fingerprint:
%s

Connect only if you are sure this is the key of that host.</source>
        <translation>主机 %s 的密钥未知。
%s 密钥指纹：
%s

只有确定这是该主机的密钥时才连接。</translation>
    </message>
    <message>
        <source>SSH2 Host Key Changed</source>
        <translation>SSH2 主机密钥已更改</translation>
    </message>
    <message>
        <source>WARNING: the host key of %s has changed!

Key on record:
%s
Key the server offers (%s):
%s

Someone may be intercepting the connection, or the host was set up again. The connection was refused. If the change is expected, remove the old key from the known_hosts file.</source>
        <translation>警告：主机 %s 的密钥已更改！

记录中的密钥：
%s
服务器提供的密钥 (%s)：
%s

可能有人正在截取连接，也可能该主机已重新安装。连接已被拒绝。如果这一更改在预期之中，请从 known_hosts 文件中删除旧密钥。</translation>
    </message>
    <message>
        <source>Accept and Remember</source>
        <translation>接受并记住</translation>
    </message>
    <message>
        <source>Accept Once</source>
        <translation>仅接受一次</translation>
    </message>
    <message>
        <source>All Hosts</source>
        <translation>所有主机</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Do you want to save the changes to the custom settings?</source>
        <translation>确定要把这些修改保存到自定义设置中吗？</translation>
    </message>
    <message>
        <source>Custom changes saved successfully!</source>
        <translation>自定义修改保存成功！</translation>
    </message>
    <message>
        <source>Exported successfully!</source>
        <translation>导出成功！</translation>
    </message>
    <message>
        <source>Empty configuration file!</source>
        <translation>配置文件为空！</translation>
    </message>
    <message>
        <source>Failed to import the configuration!</source>
        <translation>导入配置失败！</translation>
    </message>
    <message>
        <source>Configuration imported successfully. Please switch to &apos;Expert Mode&apos;.</source>
        <translation>导入配置成功！请切换到“专家模式”！</translation>
    </message>
    <message>
        <source>Scrollback must be at least 500 lines!</source>
        <translation>回滚行数不能少于 500！</translation>
    </message>
    <message>
        <source>Invalid start address!</source>
        <translation>无效的起始地址！</translation>
    </message>
    <message>
        <source>Invalid address number!</source>
        <translation>无效的地址数量！</translation>
    </message>
    <message>
        <source>Are you sure you want to close this session?</source>
        <translation>确定要关闭这个会话吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect from the server?</source>
        <translation>确定要断开与服务器的连接吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to reconnect to the server?</source>
        <translation>确定要重新连接服务器吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current category?</source>
        <translation>确定要删除当前分类吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this button?</source>
        <translation>确定要删除这个按钮吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to close all these sessions?</source>
        <translation>确定要关闭所有这些会话吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to stop logging?</source>
        <translation>确定要停止记录日志吗？</translation>
    </message>
    <message>
        <source>Failed to start the log!</source>
        <translation>开始记录日志失败！</translation>
    </message>
    <message>
        <source>Sessions using this scheme will default to Monochrome.
Do you still want to delete it?</source>
        <translation>使用该配色方案的会话将改用 Monochrome。
仍要删除吗？</translation>
    </message>
    <message>
        <source>Palettes using this color plan will default to VGA.
Do you still want to delete it?</source>
        <translation>使用该颜色方案的调色板将改用 VGA。
仍要删除吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the hosts?</source>
        <translation>确定要删除这些主机吗？</translation>
    </message>
    <message>
        <source>How do you connect to your remote server?</source>
        <translation>如何连接到远程服务器？</translation>
    </message>
    <message>
        <source>This wizard will help you create a new session for connecting to the remote server.</source>
        <translation>本向导将帮助你创建一个连接远程服务器的新会话。</translation>
    </message>
    <message>
        <source>Please select the target host:</source>
        <translation>请选择目标主机：</translation>
    </message>
    <message>
        <source>Cannot open the specified file!</source>
        <translation>无法打开指定的文件！</translation>
    </message>
    <message>
        <source>Finished programming STM32 successfully!</source>
        <translation>STM32 烧录成功完成！</translation>
    </message>
    <message>
        <source>The file already exists. Do you want to overwrite it?</source>
        <translation>文件已存在，确定要覆盖吗？</translation>
    </message>
    <message>
        <source>Finished reading STM32 successfully!</source>
        <translation>STM32 读取成功完成！</translation>
    </message>
    <message>
        <source>Ask for confirmation before closing a session</source>
        <translation>关闭会话时显示确认对话框</translation>
    </message>
    <message>
        <source>Ask for confirmation before disconnecting from a host</source>
        <translation>断开主机连接时显示确认对话框</translation>
    </message>
    <message>
        <source>Ask for confirmation before reconnecting to a host</source>
        <translation>重新连接主机时显示确认对话框</translation>
    </message>
    <message>
        <source>Hide the mouse pointer when typing</source>
        <translation>输入时隐藏鼠标</translation>
    </message>
    <message>
        <source>Quarkle Manager</source>
        <translation>Quarkle 管理器</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>制造商：</translation>
    </message>
    <message>
        <source>Loading all registers...</source>
        <translation>正在读取全部寄存器...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these files?</source>
        <translation>确定要删除这些文件吗？</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>回显</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>TFTP Server (Opt 66)</source>
        <translation>TFTP 服务器（选项 66）</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>本机</translation>
    </message>
    <message>
        <source>Invalid TFTP server address!</source>
        <translation>无效的 TFTP 服务器地址！</translation>
    </message>
    <message>
        <source>Boot file set, but the TFTP server is off</source>
        <translation>已设置启动文件，但 TFTP 服务器未开启</translation>
    </message>
    <message>
        <source>Negotiate options (block size, window size, file size)</source>
        <translation>协商选项（块大小、窗口大小、文件大小）</translation>
    </message>
    <message>
        <source>Port %u is already in use.</source>
        <translation>端口 %u 已被占用。</translation>
    </message>
    <message>
        <source>Port %u is already in use by %s.</source>
        <translation>端口 %u 已被 %s 占用。</translation>
    </message>
    <message>
        <source>No permission to use port %u (%s).</source>
        <translation>没有使用端口 %u 的权限（%s）。</translation>
    </message>
    <message>
        <source>Port %u is below 1024 and needs the helper program %s, which is missing. Reinstall Vantrel with its helper, or choose a port above 1023.</source>
        <translation>端口 %u 小于 1024，需要辅助程序 %s，但找不到该程序。请重新安装带辅助程序的 Vantrel，或选择大于 1023 的端口。</translation>
    </message>
    <message>
        <source>Port %u is below 1024 and needs the helper program %s, which lacks its capabilities. Run as root:
%s
or choose a port above 1023.</source>
        <translation>端口 %u 小于 1024，需要辅助程序 %s，但该程序缺少所需的权能。请以 root 身份运行：
%s
或选择大于 1023 的端口。</translation>
    </message>
    <message>
        <source>No such interface: %s.</source>
        <translation>没有这个网络接口：%s。</translation>
    </message>
    <message>
        <source>The address %s is not on this machine.</source>
        <translation>地址 %s 不属于本机。</translation>
    </message>
    <message>
        <source>Cannot open port %u: %s.</source>
        <translation>无法打开端口 %u：%s。</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>按键：</translation>
    </message>
    <message>
        <source>xterm (Backspace sends ^?)</source>
        <translation>xterm（退格键发送 ^?）</translation>
    </message>
    <message>
        <source>Compatible (Backspace sends ^H)</source>
        <translation>兼容（退格键发送 ^H）</translation>
    </message>
    <message>
        <source>Alt key sends Esc to the host (otherwise it opens the menus)</source>
        <translation>Alt 键向主机发送 Esc（否则打开菜单）</translation>
    </message>
    <message>
        <source>Connection lost: no reply from host</source>
        <translation>连接已断开：主机无响应</translation>
    </message>
    <message>
        <source>Enter Key Passphrase</source>
        <translation>输入密钥口令</translation>
    </message>
    <message>
        <source>Please enter the passphrase of the private key %s.</source>
        <translation>请输入私钥 %s 的口令。</translation>
    </message>
    <message>
        <source>The passphrase did not open the key. Please enter the passphrase of the private key %s again.</source>
        <translation>口令无法解开该密钥。请重新输入私钥 %s 的口令。</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>口令：</translation>
    </message>
    <message>
        <source>SSH2 Login to %s</source>
        <translation>SSH2 登录 %s</translation>
    </message>
    <message>
        <source>Private Key Not Used</source>
        <translation>未使用私钥</translation>
    </message>
    <message>
        <source>Permissions %04o for %s are too open. A private key must not be accessible by others, so this key was not used.</source>
        <translation>权限 %04o 对 %s 过于宽松。私钥不得被他人访问，因此未使用该密钥。</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>私钥：</translation>
    </message>
    <message>
        <source>Choose a Private Key</source>
        <translation>选择私钥</translation>
    </message>
    <message>
        <source>Import from ~/.ssh/config</source>
        <translation>从 ~/.ssh/config 导入</translation>
    </message>
    <message>
        <source>Script %s failed: %s</source>
        <translation>脚本 %s 运行失败：%s</translation>
    </message>
    <message>
        <source>Script %s ended with exit code %d</source>
        <translation>脚本 %s 已结束，退出码为 %d</translation>
    </message>
    <message>
        <source>A script in a tab talks to that tab; connect{} works in vantrel-run</source>
        <translation>标签页中的脚本只与该标签页交互；connect{} 只能在 vantrel-run 中使用</translation>
    </message>
    <message>
        <source>A script is already running here</source>
        <translation>此处已有脚本正在运行</translation>
    </message>
    <message>
        <source>Lua scripts (*.lua);;All files (*)</source>
        <translation>Lua 脚本 (*.lua);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Cannot read the script %s.</source>
        <translation>无法读取脚本 %s。</translation>
    </message>
    <message>
        <source>No terminal session to run %s in.</source>
        <translation>没有可运行 %s 的终端会话。</translation>
    </message>
    <message>
        <source>Vantrel did not close properly last time. Reopen the %d sessions that were open?</source>
        <translation>Vantrel 上次没有正常关闭。是否重新打开当时打开的 %d 个会话？</translation>
    </message>
    <message>
        <source>Receives the input sent to many tabs</source>
        <translation>接收发送到多个标签页的输入</translation>
    </message>
    <message>
        <source>All Tabs</source>
        <translation>所有标签页</translation>
    </message>
    <message>
        <source>[Input] %s</source>
        <translation>[输入] %s</translation>
    </message>
    <message>
        <source>Active Tab Only</source>
        <translation>仅当前标签页</translation>
    </message>
    <message>
        <source>Send Input T&amp;o</source>
        <translation>输入发送到(&amp;O)</translation>
    </message>
    <message>
        <source>Choose the terminal tabs that receive the chat window&apos;s lines and the buttons&apos; text: all of them or those of a host group</source>
        <translation>选择接收聊天窗口文字和按钮文字的终端标签页：全部标签页，或某个主机分组的标签页</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>系统(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>浅色(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>深色(&amp;D)</translation>
    </message>
    <message>
        <source>Show the program in the style and colors of the desktop</source>
        <translation>以桌面的样式和颜色显示程序</translation>
    </message>
    <message>
        <source>Show the program in light colors</source>
        <translation>以浅色显示程序</translation>
    </message>
    <message>
        <source>Show the program in dark colors</source>
        <translation>以深色显示程序</translation>
    </message>
    <message>
        <source>This name is already in use; choose another one.</source>
        <translation>此名称已被使用，请另选一个。</translation>
    </message>
    <message>
        <source>Right-click to add a button</source>
        <translation>右键单击以添加按钮</translation>
    </message>
    <message>
        <source>Invalid static IP address!</source>
        <translation>无效的静态 IP 地址！</translation>
    </message>
    <message>
        <source>Where the desktop&apos;s icon theme lacks an icon, Vantrel shows one of the Adwaita icon theme by the GNOME Project, which is licensed under the GNU Lesser General Public License version 3:</source>
        <translation>桌面图标主题缺少某个图标时，Vantrel 显示 GNOME 项目的 Adwaita 图标主题中的图标，该主题依据 GNU 宽通用公共许可证第 3 版授权：</translation>
    </message>
    <message>
        <source>Show bold text in bright colors</source>
        <translation>粗体文字以亮色显示</translation>
    </message>
    <message>
        <source>&amp;Transfer</source>
        <translation>传输(&amp;T)</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件:</translation>
    </message>
    <message>
        <source>%s bytes</source>
        <translation>%s 字节</translation>
    </message>
    <message>
        <source>%s of %s bytes</source>
        <translation>%s / %s 字节</translation>
    </message>
    <message>
        <source>Rate: %s/s</source>
        <translation>速率: %s/秒</translation>
    </message>
    <message>
        <source>Time left: %s</source>
        <translation>剩余时间: %s</translation>
    </message>
    <message>
        <source>%d file(s) transferred.</source>
        <translation>已传输 %d 个文件。</translation>
    </message>
    <message>
        <source>The transfer failed: %s</source>
        <translation>传输失败: %s</translation>
    </message>
    <message>
        <source>The transfer was canceled.</source>
        <translation>传输已取消。</translation>
    </message>
    <message>
        <source>Files to Send</source>
        <translation>要发送的文件</translation>
    </message>
    <message>
        <source>Folder to Receive Into</source>
        <translation>接收文件的文件夹</translation>
    </message>
    <message>
        <source>Save Received File As</source>
        <translation>接收的文件另存为</translation>
    </message>
    <message>
        <source>A transfer is already running in this session.</source>
        <translation>此会话中已有传输正在进行。</translation>
    </message>
    <message>
        <source>Start ZMODEM transfers that the host begins</source>
        <translation>主机发起 ZMODEM 传输时自动开始</translation>
    </message>
    <message>
        <source>Receive files into:</source>
        <translation>接收文件到:</translation>
    </message>
    <message>
        <source>Jump host:</source>
        <translation>跳板机:</translation>
    </message>
    <message>
        <source>A host of the catalog or user@host:port; several separated by commas, in the order they are reached</source>
        <translation>主机目录中的主机或 user@host:port；多个时用逗号分隔，按经过的顺序排列</translation>
    </message>
    <message>
        <source>Jump host %s: %s</source>
        <translation>跳板机 %s：%s</translation>
    </message>
    <message>
        <source>The jump host refused to connect to %s port %u</source>
        <translation>跳板机拒绝连接到 %s 端口 %u</translation>
    </message>
    <message>
        <source>The jump hosts lead back to a host already on the way: %s</source>
        <translation>跳板机形成了回路，又回到途经的主机：%s</translation>
    </message>
    <message>
        <source>Keys the terminal keeps for itself</source>
        <translation>终端自留的按键</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C copies, Ctrl+Shift+V pastes</source>
        <translation>Ctrl+Shift+C 复制，Ctrl+Shift+V 粘贴</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the tab&apos;s font size</source>
        <translation>Ctrl+加号、Ctrl+减号和 Ctrl+0 改变本标签页的字号</translation>
    </message>
    <message>
        <source>Shift with Page Up, Page Down, Home or End scrolls the view</source>
        <translation>Shift 加 Page Up、Page Down、Home 或 End 滚动视图</translation>
    </message>
    <message>
        <source>F11 toggles full screen (otherwise F11 goes to the host)</source>
        <translation>F11 切换全屏（否则 F11 发送给主机）</translation>
    </message>
    <message>
        <source>Highlighting</source>
        <translation>高亮</translation>
    </message>
    <message>
        <source>Highlight keywords in the output</source>
        <translation>高亮输出中的关键字</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>添加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>编辑(&amp;E)...</translation>
    </message>
    <message>
        <source>Highlighting Rule</source>
        <translation>高亮规则</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文本:</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>正则表达式</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Text color:</source>
        <translation>文字颜色:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>背景颜色:</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Enter the text or expression to highlight.</source>
        <translation>请输入要高亮的文本或表达式。</translation>
    </message>
    <message>
        <source>This regular expression is not valid: %s</source>
        <translation>此正则表达式无效: %s</translation>
    </message>
    <message>
        <source>%s (regular expression)</source>
        <translation>%s（正则表达式）</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>放大(&amp;Z)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>正常大小(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全屏(&amp;F)</translation>
    </message>
    <message>
        <source>Make the text of this tab larger</source>
        <translation>放大本标签页的文字</translation>
    </message>
    <message>
        <source>Make the text of this tab smaller</source>
        <translation>缩小本标签页的文字</translation>
    </message>
    <message>
        <source>Show this tab&apos;s text in the session&apos;s own font size</source>
        <translation>以会话自己的字号显示本标签页的文字</translation>
    </message>
    <message>
        <source>Show the window over the whole screen</source>
        <translation>让窗口占满整个屏幕</translation>
    </message>
    <message>
        <source>Keep the host name in the tab title</source>
        <translation>标签标题保持显示主机名</translation>
    </message>
    <message>
        <source>Allow the host to write to the clipboard</source>
        <translation>允许主机写入剪贴板</translation>
    </message>
    <message>
        <source>Only http, https, mailto and file links are opened: %s</source>
        <translation>只打开 http、https、mailto 和 file 链接: %s</translation>
    </message>
    <message>
        <source>Open &amp;Current Folder</source>
        <translation>打开当前文件夹(&amp;C)</translation>
    </message>
    <message>
        <source>Open a file explorer at the folder the shell is in</source>
        <translation>在 shell 所在的文件夹打开文件浏览器</translation>
    </message>
    <message>
        <source>Send &amp;XMODEM...</source>
        <translation>发送 &amp;XMODEM...</translation>
    </message>
    <message>
        <source>Send XMODEM-&amp;1K...</source>
        <translation>发送 XMODEM-&amp;1K...</translation>
    </message>
    <message>
        <source>Receive X&amp;MODEM...</source>
        <translation>接收 X&amp;MODEM...</translation>
    </message>
    <message>
        <source>Send &amp;YMODEM...</source>
        <translation>发送 &amp;YMODEM...</translation>
    </message>
    <message>
        <source>Receive Y&amp;MODEM...</source>
        <translation>接收 Y&amp;MODEM...</translation>
    </message>
    <message>
        <source>Send &amp;ZMODEM...</source>
        <translation>发送 &amp;ZMODEM...</translation>
    </message>
    <message>
        <source>Receive ZMO&amp;DEM...</source>
        <translation>接收 ZMO&amp;DEM...</translation>
    </message>
    <message>
        <source>Send a file over the session with XMODEM</source>
        <translation>通过会话用 XMODEM 发送一个文件</translation>
    </message>
    <message>
        <source>Send a file over the session with XMODEM in 1K blocks</source>
        <translation>通过会话用 1K 块的 XMODEM 发送一个文件</translation>
    </message>
    <message>
        <source>Receive a file over the session with XMODEM</source>
        <translation>通过会话用 XMODEM 接收一个文件</translation>
    </message>
    <message>
        <source>Send files over the session with YMODEM</source>
        <translation>通过会话用 YMODEM 发送文件</translation>
    </message>
    <message>
        <source>Receive files over the session with YMODEM</source>
        <translation>通过会话用 YMODEM 接收文件</translation>
    </message>
    <message>
        <source>Send files over the session with ZMODEM</source>
        <translation>通过会话用 ZMODEM 发送文件</translation>
    </message>
    <message>
        <source>Receive files over the session with ZMODEM</source>
        <translation>通过会话用 ZMODEM 接收文件</translation>
    </message>
    <message>
        <source>Time &amp;Stamps</source>
        <translation>时间戳(&amp;S)</translation>
    </message>
    <message>
        <source>Put the time in front of every received line</source>
        <translation>在收到的每一行前加上时间</translation>
    </message>
    <message>
        <source>Tunnels</source>
        <translation>隧道</translation>
    </message>
    <message>
        <source>Ports forwarded through the SSH2 connection while the session is open.</source>
        <translation>会话打开期间通过 SSH2 连接转发的端口。</translation>
    </message>
    <message>
        <source>Changes take effect at the next connection.</source>
        <translation>更改在下次连接时生效。</translation>
    </message>
    <message>
        <source>Forwarding Rule</source>
        <translation>转发规则</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>Local (-L)</source>
        <translation>本地 (-L)</translation>
    </message>
    <message>
        <source>Remote (-R)</source>
        <translation>远程 (-R)</translation>
    </message>
    <message>
        <source>Dynamic SOCKS (-D)</source>
        <translation>动态 SOCKS (-D)</translation>
    </message>
    <message>
        <source>Listen address:</source>
        <translation>监听地址:</translation>
    </message>
    <message>
        <source>Listen port:</source>
        <translation>监听端口:</translation>
    </message>
    <message>
        <source>Destination host:</source>
        <translation>目标主机:</translation>
    </message>
    <message>
        <source>Destination port:</source>
        <translation>目标端口:</translation>
    </message>
    <message>
        <source>127.0.0.1 when empty; * for all</source>
        <translation>留空为 127.0.0.1；* 表示所有地址</translation>
    </message>
    <message>
        <source>the server&apos;s choice when empty</source>
        <translation>留空时由服务器决定</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>转发</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接数</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>正在启动</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>正在监听</translation>
    </message>
    <message>
        <source>Failed: %s</source>
        <translation>失败: %s</translation>
    </message>
    <message>
        <source>T&amp;unnels</source>
        <translation>隧道(&amp;U)</translation>
    </message>
    <message>
        <source>Show or hide the forwarded ports of the open sessions</source>
        <translation>显示或隐藏已打开会话的转发端口</translation>
    </message>
    <message>
        <source>&amp;Serial</source>
        <translation>串口(&amp;S)</translation>
    </message>
    <message>
        <source>Waiting for %s to come back...</source>
        <translation>正在等待 %s 重新出现...</translation>
    </message>
    <message>
        <source>Connecting again in %d s...</source>
        <translation>%d 秒后重新连接...</translation>
    </message>
    <message>
        <source>Connected again</source>
        <translation>已重新连接</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>流控:</translation>
    </message>
    <message>
        <source>RTS/CTS</source>
        <translation>RTS/CTS</translation>
    </message>
    <message>
        <source>XON/XOFF</source>
        <translation>XON/XOFF</translation>
    </message>
    <message>
        <source>Enter sends:</source>
        <translation>回车发送:</translation>
    </message>
    <message>
        <source>CR</source>
        <translation>CR</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>LF</translation>
    </message>
    <message>
        <source>CR LF</source>
        <translation>CR LF</translation>
    </message>
    <message>
        <source>Show what is sent (local echo)</source>
        <translation>显示发送的内容(本地回显)</translation>
    </message>
    <message>
        <source>Reconnect when the connection drops</source>
        <translation>连接断开时自动重新连接</translation>
    </message>
    <message>
        <source>The serial port refused: %s</source>
        <translation>串口拒绝了操作: %s</translation>
    </message>
    <message>
        <source>The serial port did not take the new settings: %s</source>
        <translation>串口未接受新的设置: %s</translation>
    </message>
    <message>
        <source>Send hex:</source>
        <translation>发送十六进制:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a list of hexadecimal bytes such as 0A 1B FF.</source>
        <translation>&quot;%s&quot; 不是十六进制字节序列,例如 0A 1B FF。</translation>
    </message>
    <message>
        <source>No terminal session to send the bytes to.</source>
        <translation>没有可接收这些字节的终端会话。</translation>
    </message>
    <message>
        <source>Received bytes in hexadecimal</source>
        <translation>以十六进制显示的接收字节</translation>
    </message>
    <message>
        <source>&amp;DTR</source>
        <translation>&amp;DTR</translation>
    </message>
    <message>
        <source>&amp;RTS</source>
        <translation>&amp;RTS</translation>
    </message>
    <message>
        <source>&amp;Pulse DTR</source>
        <translation>DTR 脉冲(&amp;P)</translation>
    </message>
    <message>
        <source>Send &amp;Break</source>
        <translation>发送 Break(&amp;B)</translation>
    </message>
    <message>
        <source>He&amp;x View</source>
        <translation>十六进制视图(&amp;X)</translation>
    </message>
    <message>
        <source>Raise or lower the serial port&apos;s DTR line</source>
        <translation>拉高或拉低串口的 DTR 信号线</translation>
    </message>
    <message>
        <source>Raise or lower the serial port&apos;s RTS line</source>
        <translation>拉高或拉低串口的 RTS 信号线</translation>
    </message>
    <message>
        <source>Flip DTR for 100 ms, which resets many boards</source>
        <translation>将 DTR 翻转 100 毫秒,可复位许多开发板</translation>
    </message>
    <message>
        <source>Send a BREAK on the serial line</source>
        <translation>在串口线上发送 BREAK 信号</translation>
    </message>
    <message>
        <source>Show the received bytes as hexadecimal and text</source>
        <translation>以十六进制和文本显示接收的字节</translation>
    </message>
</context>
</TS>
