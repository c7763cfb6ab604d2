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
        <source>ExplorerPopup</source>
        <translation>文件浏览器弹出菜单</translation>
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
        <source>Write Reg Failed!</source>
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
        <source>Margin must &lt;= %u pixel!</source>
        <translation>边距必须 &lt;= %u 像素！</translation>
    </message>
    <message>
        <source>Line spacing must &lt;= %u pixel!</source>
        <translation>行间距必须 &lt;= %u 像素！</translation>
    </message>
    <message>
        <source>Max Column number must &gt;= %u!</source>
        <translation>最大列数必须 &gt;= %u！</translation>
    </message>
    <message>
        <source>Cursor interval must &gt;= %ums!</source>
        <translation>光标闪烁间隔必须 &gt;= %u 毫秒！</translation>
    </message>
    <message>
        <source>Invalid MAC address!</source>
        <translation>无效的 MAC 地址！</translation>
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
        <source>Invalid interface!</source>
        <translation>无效的网络接口！</translation>
    </message>
    <message>
        <source>Start DHCP server failed!</source>
        <translation>启动 DHCP 服务器失败！</translation>
    </message>
    <message>
        <source>Static lease can&apos;t be removed!</source>
        <translation>静态租约不能删除！</translation>
    </message>
    <message>
        <source>Invalid HTTP port!</source>
        <translation>无效的 HTTP 端口！</translation>
    </message>
    <message>
        <source>Start HTTP server failed!</source>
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
        <source>Invalid Max retry!</source>
        <translation>无效的最大重试次数！</translation>
    </message>
    <message>
        <source>Start TFTP server failed!</source>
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
        <source>Invalid hw len %u</source>
        <translation>无效的硬件地址长度 %u</translation>
    </message>
    <message>
        <source>Invalid op %u</source>
        <translation>无效的操作码 %u</translation>
    </message>
    <message>
        <source>Reveive dhcp packet not for me!</source>
        <translation>收到的 DHCP 报文不是发给本机的！</translation>
    </message>
    <message>
        <source>Option message type is not presented!</source>
        <translation>缺少消息类型选项！</translation>
    </message>
    <message>
        <source>Release IP %s from %s</source>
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
        <source>There isn&apos;t any free address!</source>
        <translation>没有可用的空闲地址！</translation>
    </message>
    <message>
        <source>There isn&apos;t any lease for request!</source>
        <translation>没有与请求对应的租约！</translation>
    </message>
    <message>
        <source>There is no request IP!</source>
        <translation>请求中没有 IP 地址！</translation>
    </message>
    <message>
        <source>We can&apos;t allocate this IP for you!</source>
        <translation>无法为你分配这个 IP！</translation>
    </message>
    <message>
        <source>IP %s is allocated to %s</source>
        <translation>IP %s 已分配给 %s</translation>
    </message>
    <message>
        <source>IP %s is renewed to %s</source>
        <translation>IP %s 已为 %s 续租</translation>
    </message>
    <message>
        <source>httpd is already running!</source>
        <translation>httpd 已经在运行！</translation>
    </message>
    <message>
        <source>open server socket failed!</source>
        <translation>打开服务器套接字失败！</translation>
    </message>
    <message>
        <source>HTTP Server started</source>
        <translation>HTTP 服务器已启动</translation>
    </message>
    <message>
        <source>handle http request failed!</source>
        <translation>处理 HTTP 请求失败！</translation>
    </message>
    <message>
        <source>cannot find the session!</source>
        <translation>找不到该会话！</translation>
    </message>
    <message>
        <source>handle http response failed!</source>
        <translation>处理 HTTP 响应失败！</translation>
    </message>
    <message>
        <source>HTTP Server stopped</source>
        <translation>HTTP 服务器已停止</translation>
    </message>
    <message>
        <source>parse http request failed!</source>
        <translation>解析 HTTP 请求失败！</translation>
    </message>
    <message>
        <source>http request for path &apos;%s&apos;</source>
        <translation>HTTP 请求路径“%s”</translation>
    </message>
    <message>
        <source>meet invalid url!</source>
        <translation>遇到无效的 URL！</translation>
    </message>
    <message>
        <source>access file &apos;%s&apos; failed!</source>
        <translation>访问文件“%s”失败！</translation>
    </message>
    <message>
        <source>send block data failed!</source>
        <translation>发送数据块失败！</translation>
    </message>
    <message>
        <source>send block!</source>
        <translation>发送受阻！</translation>
    </message>
    <message>
        <source>send block data size %u!</source>
        <translation>已发送数据块 %u 字节！</translation>
    </message>
    <message>
        <source>read path %s failed!</source>
        <translation>读取路径 %s 失败！</translation>
    </message>
    <message>
        <source>Access deny!</source>
        <translation>拒绝访问！</translation>
    </message>
    <message>
        <source>Filename overflow!</source>
        <translation>文件名越界！</translation>
    </message>
    <message>
        <source>Mode overflow!</source>
        <translation>传输模式越界！</translation>
    </message>
    <message>
        <source>File name %s is not supported</source>
        <translation>不支持文件名 %s</translation>
    </message>
    <message>
        <source>Not supported mode &apos;%s&apos;</source>
        <translation>不支持的传输模式“%s”</translation>
    </message>
    <message>
        <source>Requst to %s file %s</source>
        <translation>请求 %s 文件 %s</translation>
    </message>
    <message>
        <source>Start to send data block ...</source>
        <translation>开始发送数据块...</translation>
    </message>
    <message>
        <source>Send data block %u!</source>
        <translation>发送数据块 %u！</translation>
    </message>
    <message>
        <source>Invalid package length %u!</source>
        <translation>无效的报文长度 %u！</translation>
    </message>
    <message>
        <source>Finish sending data, total %u blocks</source>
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
        <source>ChangeList</source>
        <translation>更新记录</translation>
    </message>
    <message>
        <source>Contribution</source>
        <translation>贡献</translation>
    </message>
    <message>
        <source>Third-Party</source>
        <translation>第三方</translation>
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
        <source>&lt;a&gt;Click here to show contributor!&lt;/a&gt;</source>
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
        <source>Contributor</source>
        <translation>贡献者</translation>
    </message>
    <message>
        <source>Corporate Partner</source>
        <translation>企业合作伙伴</translation>
    </message>
    <message>
        <source>Contributor&apos;s name will be updated in next release!</source>
        <translation>贡献者的名字将在下一个版本中更新！</translation>
    </message>
    <message>
        <source>Vantrel is built with the Qt toolkit, which is licensed under the GNU Lesser General Public License version 3:</source>
        <translation>Vantrel 基于 Qt 工具包构建，Qt 以 GNU 宽通用公共许可证第 3 版授权：</translation>
    </message>
    <message>
        <source>Vantrel uses libssh2 for SSH2 and SFTP, under the following licence:</source>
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
        <source>Vantrel uses Lua to run button scripts, under the following licence:</source>
        <translation>Vantrel 使用 Lua 运行按钮脚本，其许可如下：</translation>
    </message>
    <message>
        <source>Vantrel uses libusb to reach the Quarkle board, which is licensed under the GNU Lesser General Public License version 2.1:</source>
        <translation>Vantrel 使用 libusb 访问 Quarkle 板卡，libusb 以 GNU 宽通用公共许可证第 2.1 版授权：</translation>
    </message>
    <message>
        <source>Vantrel uses pugixml to read and write XML, under the following licence:</source>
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
        <source>Search in terminal</source>
        <translation>在终端中查找</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>Down Search</source>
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
        <source>No Line TimeStamp</source>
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
        <source>ANSI Color plan name:</source>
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
        <source>Invalid com port!</source>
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
        <source>Enter SSH2 Username</source>
        <translation>输入 SSH2 用户名</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Save username</source>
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
        <source>total size %llu Bytes</source>
        <translation>总大小 %llu 字节</translation>
    </message>
    <message>
        <source>downloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>uploading...</source>
        <translation>正在上传...</translation>
    </message>
    <message>
        <source>calculating...</source>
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
        <source>Protocol Parameter</source>
        <translation>协议参数</translation>
    </message>
    <message>
        <source>Enter SSH2 server parameter</source>
        <translation>输入 SSH2 服务器参数</translation>
    </message>
    <message>
        <source>Enter Telnet server parameter</source>
        <translation>输入 Telnet 服务器参数</translation>
    </message>
    <message>
        <source>Enter Serial port parameter</source>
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
        <source>Hostname:</source>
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
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Enable SSH2 Keep Alive</source>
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
        <source>Please Enter SSH2 host!</source>
        <translation>请输入 SSH2 主机！</translation>
    </message>
    <message>
        <source>Please Enter SSH2 port!</source>
        <translation>请输入 SSH2 端口！</translation>
    </message>
    <message>
        <source>Please Enter telnet host!</source>
        <translation>请输入 Telnet 主机！</translation>
    </message>
    <message>
        <source>Please Enter telnet port!</source>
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
        <source>GB2312 - Simple Chinese</source>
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
        <source>Unlock RDP (Read Protect)</source>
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
        <source>Please select your COM port!</source>
        <translation>请选择串口！</translation>
    </message>
    <message>
        <source>Please select your wanted baudrate!</source>
        <translation>请选择波特率！</translation>
    </message>
    <message>
        <source>Please specify your Image to program on the chip!</source>
        <translation>请指定要烧录到芯片的镜像！</translation>
    </message>
    <message>
        <source>Please specify a file to store the Image from the chip!</source>
        <translation>请指定保存芯片镜像的文件！</translation>
    </message>
    <message>
        <source>Flash Base is empty!</source>
        <translation>Flash 基地址为空！</translation>
    </message>
    <message>
        <source>Program size is zero!</source>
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
        <source>Read file failed!</source>
        <translation>读取文件失败！</translation>
    </message>
    <message>
        <source>Create program thread failed!</source>
        <translation>创建烧录线程失败！</translation>
    </message>
    <message>
        <source>Start program...</source>
        <translation>开始烧录...</translation>
    </message>
    <message>
        <source>Failed to open the COM port!</source>
        <translation>打开串口失败！</translation>
    </message>
    <message>
        <source>Failed to init the COM port!</source>
        <translation>初始化串口失败！</translation>
    </message>
    <message>
        <source>Failed to sync STM32 chip! - code(%u)</source>
        <translation>与 STM32 芯片同步失败！- code(%u)</translation>
    </message>
    <message>
        <source>Sync STM32 chip successfully!</source>
        <translation>与 STM32 芯片同步成功！</translation>
    </message>
    <message>
        <source>Try unlock STM32 RDP...</source>
        <translation>正在尝试解除 STM32 读保护...</translation>
    </message>
    <message>
        <source>Failed to unlock STM32 RDP! - code(%u)</source>
        <translation>解除 STM32 读保护失败！- code(%u)</translation>
    </message>
    <message>
        <source>Unlock STM32 RDP successfully!</source>
        <translation>解除 STM32 读保护成功！</translation>
    </message>
    <message>
        <source>Target chip&apos;s RDP is active, check the Unlock RDP button, then retry!</source>
        <translation>目标芯片的读保护已开启，请勾选“解除 RDP”后重试！</translation>
    </message>
    <message>
        <source>Failed to erase STM32 flash! - code(%u)</source>
        <translation>擦除 STM32 Flash 失败！- code(%u)</translation>
    </message>
    <message>
        <source>Erase STM32 flash successfully!</source>
        <translation>擦除 STM32 Flash 成功！</translation>
    </message>
    <message>
        <source>Program data offset 0x%08X OK!</source>
        <translation>烧录数据偏移 0x%08X 成功！</translation>
    </message>
    <message>
        <source>Program data offset 0x%08X failed!</source>
        <translation>烧录数据偏移 0x%08X 失败！</translation>
    </message>
    <message>
        <source>Verify data failed at 0x%08X!</source>
        <translation>校验数据在 0x%08X 处失败！</translation>
    </message>
    <message>
        <source>Verify data offset 0x%08X OK!</source>
        <translation>校验数据偏移 0x%08X 成功！</translation>
    </message>
    <message>
        <source>Read data at 0x%08X OK!</source>
        <translation>读取 0x%08X 处数据成功！</translation>
    </message>
    <message>
        <source>Read data failed at 0x%08X!</source>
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
        <source>Do not launch default session</source>
        <translation>启动时不打开默认会话</translation>
    </message>
    <message>
        <source>Remember last sessions</source>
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
        <source>Copy when select</source>
        <translation>选中即复制</translation>
    </message>
    <message>
        <source>Paste with right button</source>
        <translation>右键粘贴</translation>
    </message>
    <message>
        <source>Expand double click selection when with CTRL key</source>
        <translation>按住 CTRL 键双击时扩展选择</translation>
    </message>
    <message>
        <source>Whole line selection when with SHIFT key pressed</source>
        <translation>按住 SHIFT 键时选择整行</translation>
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
        <source>Display terminal size on status bar</source>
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
        <source>Use this as default color scheme:</source>
        <translation>默认配色方案：</translation>
    </message>
    <message>
        <source>Use this as default console type:</source>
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
        <source>Run script failed!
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
        <source>Reg Index:</source>
        <translation>寄存器索引：</translation>
    </message>
    <message>
        <source>Reg Value:</source>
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
        <source>Quarkle Conf (*.xml);;All Files (*)</source>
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
        <source>DHCP Server Enable</source>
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
        <source>HTTP Server Enable</source>
        <translation>启用 HTTP 服务器</translation>
    </message>
    <message>
        <source>Select Http Root</source>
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
        <source>TFTP Server Enable</source>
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
        <source>Read Enable</source>
        <translation>允许读取</translation>
    </message>
    <message>
        <source>Write Enable</source>
        <translation>允许写入</translation>
    </message>
    <message>
        <source>Path restriction</source>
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
        <source>Right</source>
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
        <source>Modify Time</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Download to...</source>
        <translation>下载到...</translation>
    </message>
    <message>
        <source>Empty name!</source>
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
        <source>Return to home directory</source>
        <translation>返回主目录</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>进入</translation>
    </message>
    <message>
        <source>Enter the specified path</source>
        <translation>进入指定的路径</translation>
    </message>
    <message>
        <source>Invalid path!</source>
        <translation>无效的路径！</translation>
    </message>
    <message>
        <source>Windows &amp;2000</source>
        <translation>Windows &amp;2000</translation>
    </message>
    <message>
        <source>Office &amp;XP</source>
        <translation>Office &amp;XP</translation>
    </message>
    <message>
        <source>&amp;Windows XP</source>
        <translation>&amp;Windows XP</translation>
    </message>
    <message>
        <source>Office 200&amp;3</source>
        <translation>Office 200&amp;3</translation>
    </message>
    <message>
        <source>Visual Studio 200&amp;5</source>
        <translation>Visual Studio 200&amp;5</translation>
    </message>
    <message>
        <source>Visual Studio 200&amp;8</source>
        <translation>Visual Studio 200&amp;8</translation>
    </message>
    <message>
        <source>&amp;Blue Style</source>
        <translation>蓝色样式(&amp;B)</translation>
    </message>
    <message>
        <source>B&amp;lack Style</source>
        <translation>黑色样式(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Silver Style</source>
        <translation>银色样式(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Aqua Style</source>
        <translation>水绿色样式(&amp;A)</translation>
    </message>
    <message>
        <source>Win&amp;dows 7</source>
        <translation>Win&amp;dows 7</translation>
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
        <source>&amp;Remove lease</source>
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
        <source>Tiny Server Setting</source>
        <translation>微型服务器设置</translation>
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
        <source>Page erase reaches only 255 pages up to page 255: check Erase All, then retry!</source>
        <translation>按页擦除最多只能擦除 255 页，且页号不超过 255：请勾选“全片擦除”后重试！</translation>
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
        <source>a file did not arrive whole and was removed</source>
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
        <source>Show the program in the Windows 2000 look</source>
        <translation>以 Windows 2000 外观显示程序</translation>
    </message>
    <message>
        <source>Show the program in the Office XP look</source>
        <translation>以 Office XP 外观显示程序</translation>
    </message>
    <message>
        <source>Show the program in the Windows XP look</source>
        <translation>以 Windows XP 外观显示程序</translation>
    </message>
    <message>
        <source>Show the program in the Office 2003 look</source>
        <translation>以 Office 2003 外观显示程序</translation>
    </message>
    <message>
        <source>Show the program in the Visual Studio 2005 look</source>
        <translation>以 Visual Studio 2005 外观显示程序</translation>
    </message>
    <message>
        <source>Show the program in the Visual Studio 2008 look</source>
        <translation>以 Visual Studio 2008 外观显示程序</translation>
    </message>
    <message>
        <source>Show the program in the blue Office 2007 look</source>
        <translation>以蓝色 Office 2007 外观显示程序</translation>
    </message>
    <message>
        <source>Show the program in the black Office 2007 look</source>
        <translation>以黑色 Office 2007 外观显示程序</translation>
    </message>
    <message>
        <source>Show the program in the silver Office 2007 look</source>
        <translation>以银色 Office 2007 外观显示程序</translation>
    </message>
    <message>
        <source>Show the program in the aqua Office 2007 look</source>
        <translation>以水绿色 Office 2007 外观显示程序</translation>
    </message>
    <message>
        <source>Show the program in the Windows 7 look</source>
        <translation>以 Windows 7 外观显示程序</translation>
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
        <source>Find a text in the terminal</source>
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
        <source>Do you want to save the changes into the custom setting?</source>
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
        <source>Configuration imported successfully! Please switch to &apos;Expert Mode&apos;!</source>
        <translation>导入配置成功！请切换到“专家模式”！</translation>
    </message>
    <message>
        <source>Scrollback size should be more than 500!</source>
        <translation>回滚行数不能少于 500！</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>无效的 IP 地址！</translation>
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
        <source>Show confirm dialog when closing a session</source>
        <translation>关闭会话时显示确认对话框</translation>
    </message>
    <message>
        <source>Show confirm dialog when disconnecting from host</source>
        <translation>断开主机连接时显示确认对话框</translation>
    </message>
    <message>
        <source>Show confirm dialog when reconnecting to host</source>
        <translation>重新连接主机时显示确认对话框</translation>
    </message>
    <message>
        <source>Hide mouse when typing</source>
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
        <source>The transfer was cancelled.</source>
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
</context>
</TS>
