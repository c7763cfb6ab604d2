<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Vantrel</name>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <translation>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Customize...</translation>
    </message>
    <message>
        <source>Windows...</source>
        <translation>Windows...</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Host View</source>
        <translation>Host View</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>ExplorerPopup</source>
        <translation>ExplorerPopup</translation>
    </message>
    <message>
        <source>Button Bar</source>
        <translation>Button Bar</translation>
    </message>
    <message>
        <source>Show Host View</source>
        <translation>Show Host View</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Clone Terminal</source>
        <translation>Clone Terminal</translation>
    </message>
    <message>
        <source>Clone Explorer</source>
        <translation>Clone Explorer</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>New Session</translation>
    </message>
    <message>
        <source>Open Capture File</source>
        <translation>Open Capture File</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Write Reg Failed!</source>
        <translation>Write Reg Failed!</translation>
    </message>
    <message>
        <source>No changes found!</source>
        <translation>No changes found!</translation>
    </message>
    <message>
        <source>Failed to save custom changes!</source>
        <translation>Failed to save custom changes!</translation>
    </message>
    <message>
        <source>Unknown file format!</source>
        <translation>Unknown file format!</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Common</translation>
    </message>
    <message>
        <source>Default Sessions</source>
        <translation>Default Sessions</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>ANSI Color</source>
        <translation>ANSI Color</translation>
    </message>
    <message>
        <source>Color Scheme</source>
        <translation>Color Scheme</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Margin must &lt;= %u pixel!</source>
        <translation>Margin must &lt;= %u pixel!</translation>
    </message>
    <message>
        <source>Line spacing must &lt;= %u pixel!</source>
        <translation>Line spacing must &lt;= %u pixel!</translation>
    </message>
    <message>
        <source>Max Column number must &gt;= %u!</source>
        <translation>Max Column number must &gt;= %u!</translation>
    </message>
    <message>
        <source>Cursor interval must &gt;= %ums!</source>
        <translation>Cursor interval must &gt;= %ums!</translation>
    </message>
    <message>
        <source>Invalid MAC address!</source>
        <translation>Invalid MAC address!</translation>
    </message>
    <message>
        <source>Invalid lease time!</source>
        <translation>Invalid lease time!</translation>
    </message>
    <message>
        <source>Invalid subnet mask!</source>
        <translation>Invalid subnet mask!</translation>
    </message>
    <message>
        <source>Invalid default router!</source>
        <translation>Invalid default router!</translation>
    </message>
    <message>
        <source>static</source>
        <translation>static</translation>
    </message>
    <message>
        <source>dynamic</source>
        <translation>dynamic</translation>
    </message>
    <message>
        <source>Start IP %s size %u</source>
        <translation>Start IP %s size %u</translation>
    </message>
    <message>
        <source>Static IP %s for MAC %s</source>
        <translation>Static IP %s for MAC %s</translation>
    </message>
    <message>
        <source>Invalid interface!</source>
        <translation>Invalid interface!</translation>
    </message>
    <message>
        <source>Start DHCP server failed!</source>
        <translation>Start DHCP server failed!</translation>
    </message>
    <message>
        <source>Static lease can&apos;t be removed!</source>
        <translation>Static lease can&apos;t be removed!</translation>
    </message>
    <message>
        <source>Invalid HTTP port!</source>
        <translation>Invalid HTTP port!</translation>
    </message>
    <message>
        <source>Start HTTP server failed!</source>
        <translation>Start HTTP server failed!</translation>
    </message>
    <message>
        <source>Invalid TFTP port!</source>
        <translation>Invalid TFTP port!</translation>
    </message>
    <message>
        <source>Invalid TFTP timeout!</source>
        <translation>Invalid TFTP timeout!</translation>
    </message>
    <message>
        <source>Invalid Max retry!</source>
        <translation>Invalid Max retry!</translation>
    </message>
    <message>
        <source>Start TFTP server failed!</source>
        <translation>Start TFTP server failed!</translation>
    </message>
    <message>
        <source>dhcpd is already running!</source>
        <translation>dhcpd is already running!</translation>
    </message>
    <message>
        <source>DHCP Server started</source>
        <translation>DHCP Server started</translation>
    </message>
    <message>
        <source>Invalid hw len %u</source>
        <translation>Invalid hw len %u</translation>
    </message>
    <message>
        <source>Invalid op %u</source>
        <translation>Invalid op %u</translation>
    </message>
    <message>
        <source>Reveive dhcp packet not for me!</source>
        <translation>Reveive dhcp packet not for me!</translation>
    </message>
    <message>
        <source>Option message type is not presented!</source>
        <translation>Option message type is not presented!</translation>
    </message>
    <message>
        <source>Release IP %s from %s</source>
        <translation>Release IP %s from %s</translation>
    </message>
    <message>
        <source>Invalid operation!</source>
        <translation>Invalid operation!</translation>
    </message>
    <message>
        <source>DHCP Server stopped</source>
        <translation>DHCP Server stopped</translation>
    </message>
    <message>
        <source>Failed to get self address!</source>
        <translation>Failed to get self address!</translation>
    </message>
    <message>
        <source>There isn&apos;t any free address!</source>
        <translation>There isn&apos;t any free address!</translation>
    </message>
    <message>
        <source>There isn&apos;t any lease for request!</source>
        <translation>There isn&apos;t any lease for request!</translation>
    </message>
    <message>
        <source>There is no request IP!</source>
        <translation>There is no request IP!</translation>
    </message>
    <message>
        <source>We can&apos;t allocate this IP for you!</source>
        <translation>We can&apos;t allocate this IP for you!</translation>
    </message>
    <message>
        <source>IP %s is allocated to %s</source>
        <translation>IP %s is allocated to %s</translation>
    </message>
    <message>
        <source>IP %s is renewed to %s</source>
        <translation>IP %s is renewed to %s</translation>
    </message>
    <message>
        <source>httpd is already running!</source>
        <translation>httpd is already running!</translation>
    </message>
    <message>
        <source>open server socket failed!</source>
        <translation>open server socket failed!</translation>
    </message>
    <message>
        <source>HTTP Server started</source>
        <translation>HTTP Server started</translation>
    </message>
    <message>
        <source>handle http request failed!</source>
        <translation>handle http request failed!</translation>
    </message>
    <message>
        <source>cannot find the session!</source>
        <translation>cannot find the session!</translation>
    </message>
    <message>
        <source>handle http response failed!</source>
        <translation>handle http response failed!</translation>
    </message>
    <message>
        <source>HTTP Server stopped</source>
        <translation>HTTP Server stopped</translation>
    </message>
    <message>
        <source>parse http request failed!</source>
        <translation>parse http request failed!</translation>
    </message>
    <message>
        <source>http request for path &apos;%s&apos;</source>
        <translation>http request for path &apos;%s&apos;</translation>
    </message>
    <message>
        <source>meet invalid url!</source>
        <translation>meet invalid url!</translation>
    </message>
    <message>
        <source>access file &apos;%s&apos; failed!</source>
        <translation>access file &apos;%s&apos; failed!</translation>
    </message>
    <message>
        <source>send block data failed!</source>
        <translation>send block data failed!</translation>
    </message>
    <message>
        <source>send block!</source>
        <translation>send block!</translation>
    </message>
    <message>
        <source>send block data size %u!</source>
        <translation>send block data size %u!</translation>
    </message>
    <message>
        <source>read path %s failed!</source>
        <translation>read path %s failed!</translation>
    </message>
    <message>
        <source>Access deny!</source>
        <translation>Access deny!</translation>
    </message>
    <message>
        <source>Filename overflow!</source>
        <translation>Filename overflow!</translation>
    </message>
    <message>
        <source>Mode overflow!</source>
        <translation>Mode overflow!</translation>
    </message>
    <message>
        <source>File name %s is not supported</source>
        <translation>File name %s is not supported</translation>
    </message>
    <message>
        <source>Not supported mode &apos;%s&apos;</source>
        <translation>Not supported mode &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Requst to %s file %s</source>
        <translation>Requst to %s file %s</translation>
    </message>
    <message>
        <source>Start to send data block ...</source>
        <translation>Start to send data block ...</translation>
    </message>
    <message>
        <source>Send data block %u!</source>
        <translation>Send data block %u!</translation>
    </message>
    <message>
        <source>Invalid package length %u!</source>
        <translation>Invalid package length %u!</translation>
    </message>
    <message>
        <source>Finish sending data, total %u blocks</source>
        <translation>Finish sending data, total %u blocks</translation>
    </message>
    <message>
        <source>TFTP Server started</source>
        <translation>TFTP Server started</translation>
    </message>
    <message>
        <source>TFTP Server stopped</source>
        <translation>TFTP Server stopped</translation>
    </message>
    <message>
        <source>tftpd is already running!</source>
        <translation>tftpd is already running!</translation>
    </message>
    <message>
        <source>Tiny Server</source>
        <translation>Tiny Server</translation>
    </message>
    <message>
        <source>%s, Version %d.%d.%d.%d, Built %s - %s</source>
        <translation>%s, Version %d.%d.%d.%d, Built %s - %s</translation>
    </message>
    <message>
        <source>ChangeList</source>
        <translation>ChangeList</translation>
    </message>
    <message>
        <source>Contribution</source>
        <translation>Contribution</translation>
    </message>
    <message>
        <source>Third-Party</source>
        <translation>Third-Party</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>About Vantrel</translation>
    </message>
    <message>
        <source>&lt;a&gt;Click here to donate!&lt;/a&gt;</source>
        <translation>&lt;a&gt;Click here to donate!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a&gt;Click here to show contributor!&lt;/a&gt;</source>
        <translation>&lt;a&gt;Click here to show contributor!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This name is not allowed!</source>
        <translation>This name is not allowed!</translation>
    </message>
    <message>
        <source>%u Rows, %u Cols</source>
        <translation>%u Rows, %u Cols</translation>
    </message>
    <message>
        <source>Chat Window</source>
        <translation>Chat Window</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Vantrel</source>
        <translation>Vantrel</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Application Look</source>
        <translation>&amp;Application Look</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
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
        <translation>Windows</translation>
    </message>
    <message>
        <source>Select window:</source>
        <translation>Select window:</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Close Window(s)</source>
        <translation>Close Window(s)</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Select Language</translation>
    </message>
    <message>
        <source>Please choose the language of the user interface:</source>
        <translation>Please choose the language of the user interface:</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%s&quot;&gt;Visit the Vantrel home page&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%s&quot;&gt;Visit the Vantrel home page&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Vantrel is made better by everyone who reports a problem, suggests an idea or sends a change. Thank you!</source>
        <translation>Vantrel is made better by everyone who reports a problem, suggests an idea or sends a change. Thank you!</translation>
    </message>
    <message>
        <source>Contributor</source>
        <translation>Contributor</translation>
    </message>
    <message>
        <source>Corporate Partner</source>
        <translation>Corporate Partner</translation>
    </message>
    <message>
        <source>Contributor&apos;s name will be updated in next release!</source>
        <translation>Contributor&apos;s name will be updated in next release!</translation>
    </message>
    <message>
        <source>Vantrel is built with the Qt toolkit, which is licensed under the GNU Lesser General Public License version 3:</source>
        <translation>Vantrel is built with the Qt toolkit, which is licensed under the GNU Lesser General Public License version 3:</translation>
    </message>
    <message>
        <source>Vantrel uses libssh2 for SSH2 and SFTP, under the following licence:</source>
        <translation>Vantrel uses libssh2 for SSH2 and SFTP, under the following licence:</translation>
    </message>
    <message>
        <source>Vantrel uses OpenSSL for cryptography, which is licensed under the Apache License 2.0:</source>
        <translation>Vantrel uses OpenSSL for cryptography, which is licensed under the Apache License 2.0:</translation>
    </message>
    <message>
        <source>Vantrel uses libtelnet for the Telnet protocol, which is in the public domain:</source>
        <translation>Vantrel uses libtelnet for the Telnet protocol, which is in the public domain:</translation>
    </message>
    <message>
        <source>Vantrel uses Lua to run button scripts, under the following licence:</source>
        <translation>Vantrel uses Lua to run button scripts, under the following licence:</translation>
    </message>
    <message>
        <source>Vantrel uses libusb to reach the Quarkle board, which is licensed under the GNU Lesser General Public License version 2.1:</source>
        <translation>Vantrel uses libusb to reach the Quarkle board, which is licensed under the GNU Lesser General Public License version 2.1:</translation>
    </message>
    <message>
        <source>Vantrel uses pugixml to read and write XML, under the following licence:</source>
        <translation>Vantrel uses pugixml to read and write XML, under the following licence:</translation>
    </message>
    <message>
        <source>The full text of the GNU Lesser General Public License version 3:</source>
        <translation>The full text of the GNU Lesser General Public License version 3:</translation>
    </message>
    <message>
        <source>The full text of the GNU General Public License version 3, which the GNU Lesser General Public License version 3 builds on:</source>
        <translation>The full text of the GNU General Public License version 3, which the GNU Lesser General Public License version 3 builds on:</translation>
    </message>
    <message>
        <source>The full text of the GNU Lesser General Public License version 2.1:</source>
        <translation>The full text of the GNU Lesser General Public License version 2.1:</translation>
    </message>
    <message>
        <source>The full text of the Apache License 2.0:</source>
        <translation>The full text of the Apache License 2.0:</translation>
    </message>
    <message>
        <source>Search in terminal</source>
        <translation>Search in terminal</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>Down Search</source>
        <translation>Down Search</translation>
    </message>
    <message>
        <source>Match Whole Word</source>
        <translation>Match Whole Word</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Case Sensitive</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Cannot find &apos;%s&apos;!</source>
        <translation>Cannot find &apos;%s&apos;!</translation>
    </message>
    <message>
        <source>Do you wish to paste the following content?</source>
        <translation>Do you wish to paste the following content?</translation>
    </message>
    <message>
        <source>Save Log to...</source>
        <translation>Save Log to...</translation>
    </message>
    <message>
        <source>Log Files (*.log);;All Files (*)</source>
        <translation>Log Files (*.log);;All Files (*)</translation>
    </message>
    <message>
        <source>Log Options</source>
        <translation>Log Options</translation>
    </message>
    <message>
        <source>No Line TimeStamp</source>
        <translation>No Line TimeStamp</translation>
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
        <translation>Custom</translation>
    </message>
    <message>
        <source>New Color Scheme</source>
        <translation>New Color Scheme</translation>
    </message>
    <message>
        <source>Color Scheme Name:</source>
        <translation>Color Scheme Name:</translation>
    </message>
    <message>
        <source>Color Scheme: %s</source>
        <translation>Color Scheme: %s</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>ANSI Black</source>
        <translation>ANSI Black</translation>
    </message>
    <message>
        <source>ANSI Black Bold</source>
        <translation>ANSI Black Bold</translation>
    </message>
    <message>
        <source>ANSI Red</source>
        <translation>ANSI Red</translation>
    </message>
    <message>
        <source>ANSI Red Bold</source>
        <translation>ANSI Red Bold</translation>
    </message>
    <message>
        <source>ANSI Green</source>
        <translation>ANSI Green</translation>
    </message>
    <message>
        <source>ANSI Green Bold</source>
        <translation>ANSI Green Bold</translation>
    </message>
    <message>
        <source>ANSI Yellow</source>
        <translation>ANSI Yellow</translation>
    </message>
    <message>
        <source>ANSI Yellow Bold</source>
        <translation>ANSI Yellow Bold</translation>
    </message>
    <message>
        <source>ANSI Blue</source>
        <translation>ANSI Blue</translation>
    </message>
    <message>
        <source>ANSI Blue Bold</source>
        <translation>ANSI Blue Bold</translation>
    </message>
    <message>
        <source>ANSI Magenta</source>
        <translation>ANSI Magenta</translation>
    </message>
    <message>
        <source>ANSI Magenta Bold</source>
        <translation>ANSI Magenta Bold</translation>
    </message>
    <message>
        <source>ANSI Cyan</source>
        <translation>ANSI Cyan</translation>
    </message>
    <message>
        <source>ANSI Cyan Bold</source>
        <translation>ANSI Cyan Bold</translation>
    </message>
    <message>
        <source>ANSI White</source>
        <translation>ANSI White</translation>
    </message>
    <message>
        <source>ANSI White Bold</source>
        <translation>ANSI White Bold</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Foreground:</source>
        <translation>Foreground:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Plan Name</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Normal Color</source>
        <translation>Normal Color</translation>
    </message>
    <message>
        <source>Highlight Color</source>
        <translation>Highlight Color</translation>
    </message>
    <message>
        <source>New Color Plan</source>
        <translation>New Color Plan</translation>
    </message>
    <message>
        <source>ANSI Color plan name:</source>
        <translation>ANSI Color plan name:</translation>
    </message>
    <message>
        <source>Based on ANSI color plan:</source>
        <translation>Based on ANSI color plan:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Invalid com port!</source>
        <translation>Invalid com port!</translation>
    </message>
    <message>
        <source>Invalid baud rate!</source>
        <translation>Invalid baud rate!</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>COM Port:</translation>
    </message>
    <message>
        <source>Baud rate:</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation>Data bits:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Stop bits:</translation>
    </message>
    <message>
        <source>Enter SSH2 Username</source>
        <translation>Enter SSH2 Username</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Save username</source>
        <translation>Save username</translation>
    </message>
    <message>
        <source>Enter SSH2 Password</source>
        <translation>Enter SSH2 Password</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Save password</translation>
    </message>
    <message>
        <source>SSH2 Login Failed</source>
        <translation>SSH2 Login Failed</translation>
    </message>
    <message>
        <source>Failed to list the folder (%u)</source>
        <translation>Failed to list the folder (%u)</translation>
    </message>
    <message>
        <source>total size %llu Bytes</source>
        <translation>total size %llu Bytes</translation>
    </message>
    <message>
        <source>downloading...</source>
        <translation>downloading...</translation>
    </message>
    <message>
        <source>uploading...</source>
        <translation>uploading...</translation>
    </message>
    <message>
        <source>calculating...</source>
        <translation>calculating...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>New Host Group</source>
        <translation>New Host Group</translation>
    </message>
    <message>
        <source>New Host</source>
        <translation>New Host</translation>
    </message>
    <message>
        <source>Choose Protocol</source>
        <translation>Choose Protocol</translation>
    </message>
    <message>
        <source>Please choose the protocol to connect to your remote server:</source>
        <translation>Please choose the protocol to connect to your remote server:</translation>
    </message>
    <message>
        <source>Protocol Parameter</source>
        <translation>Protocol Parameter</translation>
    </message>
    <message>
        <source>Enter SSH2 server parameter</source>
        <translation>Enter SSH2 server parameter</translation>
    </message>
    <message>
        <source>Enter Telnet server parameter</source>
        <translation>Enter Telnet server parameter</translation>
    </message>
    <message>
        <source>Enter Serial port parameter</source>
        <translation>Enter Serial port parameter</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Host Name</translation>
    </message>
    <message>
        <source>What name do you want for your host?</source>
        <translation>What name do you want for your host?</translation>
    </message>
    <message>
        <source>Please name your host.</source>
        <translation>Please name your host.</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Hostname:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Open as explorer</source>
        <translation>Open as explorer</translation>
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
        <translation>Serial</translation>
    </message>
    <message>
        <source>Host Selection</source>
        <translation>Host Selection</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>Session Options</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>Session Name:</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Protocol Type:</translation>
    </message>
    <message>
        <source>You need to enter a session name!</source>
        <translation>You need to enter a session name!</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Enable SSH2 Keep Alive</source>
        <translation>Enable SSH2 Keep Alive</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Please Enter SSH2 host!</source>
        <translation>Please Enter SSH2 host!</translation>
    </message>
    <message>
        <source>Please Enter SSH2 port!</source>
        <translation>Please Enter SSH2 port!</translation>
    </message>
    <message>
        <source>Please Enter telnet host!</source>
        <translation>Please Enter telnet host!</translation>
    </message>
    <message>
        <source>Please Enter telnet port!</source>
        <translation>Please Enter telnet port!</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Local File:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Terminal:</source>
        <translation>Terminal:</translation>
    </message>
    <message>
        <source>Scrollback:</source>
        <translation>Scrollback:</translation>
    </message>
    <message>
        <source>Quick Connect</source>
        <translation>Quick Connect</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Save session</source>
        <translation>Save session</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>Color Scheme:</source>
        <translation>Color Scheme:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>GB2312 - Simple Chinese</source>
        <translation>GB2312 - Simple Chinese</translation>
    </message>
    <message>
        <source>Big5 - Traditional Chinese</source>
        <translation>Big5 - Traditional Chinese</translation>
    </message>
    <message>
        <source>STM32 ISP Programmer (Beta)</source>
        <translation>STM32 ISP Programmer (Beta)</translation>
    </message>
    <message>
        <source>Write Image</source>
        <translation>Write Image</translation>
    </message>
    <message>
        <source>Read Image</source>
        <translation>Read Image</translation>
    </message>
    <message>
        <source>Unlock RDP (Read Protect)</source>
        <translation>Unlock RDP (Read Protect)</translation>
    </message>
    <message>
        <source>Erase All (Write Image)</source>
        <translation>Erase All (Write Image)</translation>
    </message>
    <message>
        <source>Base:</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Page Size:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Image:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Make sure the chip is in ISP mode now!</source>
        <translation>Make sure the chip is in ISP mode now!</translation>
    </message>
    <message>
        <source>Please select your COM port!</source>
        <translation>Please select your COM port!</translation>
    </message>
    <message>
        <source>Please select your wanted baudrate!</source>
        <translation>Please select your wanted baudrate!</translation>
    </message>
    <message>
        <source>Please specify your Image to program on the chip!</source>
        <translation>Please specify your Image to program on the chip!</translation>
    </message>
    <message>
        <source>Please specify a file to store the Image from the chip!</source>
        <translation>Please specify a file to store the Image from the chip!</translation>
    </message>
    <message>
        <source>Flash Base is empty!</source>
        <translation>Flash Base is empty!</translation>
    </message>
    <message>
        <source>Program size is zero!</source>
        <translation>Program size is zero!</translation>
    </message>
    <message>
        <source>The specified file is empty!</source>
        <translation>The specified file is empty!</translation>
    </message>
    <message>
        <source>The specified file is shorter than the program size!</source>
        <translation>The specified file is shorter than the program size!</translation>
    </message>
    <message>
        <source>Read file failed!</source>
        <translation>Read file failed!</translation>
    </message>
    <message>
        <source>Create program thread failed!</source>
        <translation>Create program thread failed!</translation>
    </message>
    <message>
        <source>Start program...</source>
        <translation>Start program...</translation>
    </message>
    <message>
        <source>Failed to open the COM port!</source>
        <translation>Failed to open the COM port!</translation>
    </message>
    <message>
        <source>Failed to init the COM port!</source>
        <translation>Failed to init the COM port!</translation>
    </message>
    <message>
        <source>Failed to sync STM32 chip! - code(%u)</source>
        <translation>Failed to sync STM32 chip! - code(%u)</translation>
    </message>
    <message>
        <source>Sync STM32 chip successfully!</source>
        <translation>Sync STM32 chip successfully!</translation>
    </message>
    <message>
        <source>Try unlock STM32 RDP...</source>
        <translation>Try unlock STM32 RDP...</translation>
    </message>
    <message>
        <source>Failed to unlock STM32 RDP! - code(%u)</source>
        <translation>Failed to unlock STM32 RDP! - code(%u)</translation>
    </message>
    <message>
        <source>Unlock STM32 RDP successfully!</source>
        <translation>Unlock STM32 RDP successfully!</translation>
    </message>
    <message>
        <source>Target chip&apos;s RDP is active, check the Unlock RDP button, then retry!</source>
        <translation>Target chip&apos;s RDP is active, check the Unlock RDP button, then retry!</translation>
    </message>
    <message>
        <source>Failed to erase STM32 flash! - code(%u)</source>
        <translation>Failed to erase STM32 flash! - code(%u)</translation>
    </message>
    <message>
        <source>Erase STM32 flash successfully!</source>
        <translation>Erase STM32 flash successfully!</translation>
    </message>
    <message>
        <source>Program data offset 0x%08X OK!</source>
        <translation>Program data offset 0x%08X OK!</translation>
    </message>
    <message>
        <source>Program data offset 0x%08X failed!</source>
        <translation>Program data offset 0x%08X failed!</translation>
    </message>
    <message>
        <source>Verify data failed at 0x%08X!</source>
        <translation>Verify data failed at 0x%08X!</translation>
    </message>
    <message>
        <source>Verify data offset 0x%08X OK!</source>
        <translation>Verify data offset 0x%08X OK!</translation>
    </message>
    <message>
        <source>Read data at 0x%08X OK!</source>
        <translation>Read data at 0x%08X OK!</translation>
    </message>
    <message>
        <source>Read data failed at 0x%08X!</source>
        <translation>Read data failed at 0x%08X!</translation>
    </message>
    <message>
        <source>Failed to create file &apos;%s&apos;!</source>
        <translation>Failed to create file &apos;%s&apos;!</translation>
    </message>
    <message>
        <source>Global Options</source>
        <translation>Global Options</translation>
    </message>
    <message>
        <source>Do not launch default session</source>
        <translation>Do not launch default session</translation>
    </message>
    <message>
        <source>Remember last sessions</source>
        <translation>Remember last sessions</translation>
    </message>
    <message>
        <source>Use custom sessions</source>
        <translation>Use custom sessions</translation>
    </message>
    <message>
        <source>Prompt when pasting more than</source>
        <translation>Prompt when pasting more than</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>Copy when select</source>
        <translation>Copy when select</translation>
    </message>
    <message>
        <source>Paste with right button</source>
        <translation>Paste with right button</translation>
    </message>
    <message>
        <source>Expand double click selection when with CTRL key</source>
        <translation>Expand double click selection when with CTRL key</translation>
    </message>
    <message>
        <source>Whole line selection when with SHIFT key pressed</source>
        <translation>Whole line selection when with SHIFT key pressed</translation>
    </message>
    <message>
        <source>Terminal Margin:</source>
        <translation>Terminal Margin:</translation>
    </message>
    <message>
        <source>Max Column Number:</source>
        <translation>Max Column Number:</translation>
    </message>
    <message>
        <source>Line Spacing:</source>
        <translation>Line Spacing:</translation>
    </message>
    <message>
        <source>Display terminal size on status bar</source>
        <translation>Display terminal size on status bar</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Use this as default color scheme:</source>
        <translation>Use this as default color scheme:</translation>
    </message>
    <message>
        <source>Use this as default console type:</source>
        <translation>Use this as default console type:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>%s %upt </source>
        <translation>%s %upt </translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Category Name:</source>
        <translation>Category Name:</translation>
    </message>
    <message>
        <source>Button Design - Powered by Lua</source>
        <translation>Button Design - Powered by Lua</translation>
    </message>
    <message>
        <source>Button Name:</source>
        <translation>Button Name:</translation>
    </message>
    <message>
        <source>Tooltip Text:</source>
        <translation>Tooltip Text:</translation>
    </message>
    <message>
        <source>Script:</source>
        <translation>Script:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Output:</translation>
    </message>
    <message>
        <source>Dialog Sample</source>
        <translation>Dialog Sample</translation>
    </message>
    <message>
        <source>Loop Sample</source>
        <translation>Loop Sample</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Run script failed!
</source>
        <translation>Run script failed!
</translation>
    </message>
    <message>
        <source>New Category...</source>
        <translation>New Category...</translation>
    </message>
    <message>
        <source>Edit Category...</source>
        <translation>Edit Category...</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Delete Category</translation>
    </message>
    <message>
        <source>New Button...</source>
        <translation>New Button...</translation>
    </message>
    <message>
        <source>Edit Button...</source>
        <translation>Edit Button...</translation>
    </message>
    <message>
        <source>Delete Button</source>
        <translation>Delete Button</translation>
    </message>
    <message>
        <source>Move Button Left</source>
        <translation>Move Button Left</translation>
    </message>
    <message>
        <source>Move Button Right</source>
        <translation>Move Button Right</translation>
    </message>
    <message>
        <source>Copy Button</source>
        <translation>Copy Button</translation>
    </message>
    <message>
        <source>Paste Button</source>
        <translation>Paste Button</translation>
    </message>
    <message>
        <source>Quarkle Device</source>
        <translation>Quarkle Device</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Register Details</source>
        <translation>Register Details</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <source>Hardware:</source>
        <translation>Hardware:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>Reg Index:</source>
        <translation>Reg Index:</translation>
    </message>
    <message>
        <source>Reg Value:</source>
        <translation>Reg Value:</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Quarkle Conf (*.xml);;All Files (*)</source>
        <translation>Quarkle Conf (*.xml);;All Files (*)</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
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
        <translation>Bind Interface:</translation>
    </message>
    <message>
        <source>Log Level:</source>
        <translation>Log Level:</translation>
    </message>
    <message>
        <source>DHCP Pool</source>
        <translation>DHCP Pool</translation>
    </message>
    <message>
        <source>DHCP Server Enable</source>
        <translation>DHCP Server Enable</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Pool</translation>
    </message>
    <message>
        <source>Lease Time</source>
        <translation>Lease Time</translation>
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
        <translation>Allocated</translation>
    </message>
    <message>
        <source>Renewed</source>
        <translation>Renewed</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamic</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Start Address</source>
        <translation>Start Address</translation>
    </message>
    <message>
        <source>Address Number</source>
        <translation>Address Number</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>Static IP</translation>
    </message>
    <message>
        <source>Static MAC</source>
        <translation>Static MAC</translation>
    </message>
    <message>
        <source>Subnet Mask (Opt 1)</source>
        <translation>Subnet Mask (Opt 1)</translation>
    </message>
    <message>
        <source>Default Router (Opt 3)</source>
        <translation>Default Router (Opt 3)</translation>
    </message>
    <message>
        <source>Pool Type:</source>
        <translation>Pool Type:</translation>
    </message>
    <message>
        <source>Lease Time (minutes):</source>
        <translation>Lease Time (minutes):</translation>
    </message>
    <message>
        <source>Boot File:</source>
        <translation>Boot File:</translation>
    </message>
    <message>
        <source>HTTP Server Enable</source>
        <translation>HTTP Server Enable</translation>
    </message>
    <message>
        <source>Select Http Root</source>
        <translation>Select Http Root</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Home:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>TFTP Server Enable</source>
        <translation>TFTP Server Enable</translation>
    </message>
    <message>
        <source>Select Download Path</source>
        <translation>Select Download Path</translation>
    </message>
    <message>
        <source>Select Upload Path</source>
        <translation>Select Upload Path</translation>
    </message>
    <message>
        <source>Read Enable</source>
        <translation>Read Enable</translation>
    </message>
    <message>
        <source>Write Enable</source>
        <translation>Write Enable</translation>
    </message>
    <message>
        <source>Path restriction</source>
        <translation>Path restriction</translation>
    </message>
    <message>
        <source>Download Path:</source>
        <translation>Download Path:</translation>
    </message>
    <message>
        <source>Upload Path:</source>
        <translation>Upload Path:</translation>
    </message>
    <message>
        <source>Timeout (seconds):</source>
        <translation>Timeout (seconds):</translation>
    </message>
    <message>
        <source>Max Retry:</source>
        <translation>Max Retry:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Modify Time</translation>
    </message>
    <message>
        <source>Download to...</source>
        <translation>Download to...</translation>
    </message>
    <message>
        <source>Empty name!</source>
        <translation>Empty name!</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Return to home directory</source>
        <translation>Return to home directory</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Enter the specified path</source>
        <translation>Enter the specified path</translation>
    </message>
    <message>
        <source>Invalid path!</source>
        <translation>Invalid path!</translation>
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
        <translation>&amp;Blue Style</translation>
    </message>
    <message>
        <source>B&amp;lack Style</source>
        <translation>B&amp;lack Style</translation>
    </message>
    <message>
        <source>&amp;Silver Style</source>
        <translation>&amp;Silver Style</translation>
    </message>
    <message>
        <source>&amp;Aqua Style</source>
        <translation>&amp;Aqua Style</translation>
    </message>
    <message>
        <source>Win&amp;dows 7</source>
        <translation>Win&amp;dows 7</translation>
    </message>
    <message>
        <source>New Pool (&amp;N)</source>
        <translation>New Pool (&amp;N)</translation>
    </message>
    <message>
        <source>Edit Pool (&amp;E)</source>
        <translation>Edit Pool (&amp;E)</translation>
    </message>
    <message>
        <source>Remove Pool (&amp;R)</source>
        <translation>Remove Pool (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Remove lease</source>
        <translation>&amp;Remove lease</translation>
    </message>
    <message>
        <source>New Host &amp;Group</source>
        <translation>New Host &amp;Group</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connect</translation>
    </message>
    <message>
        <source>&amp;New Host</source>
        <translation>&amp;New Host</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Download...</translation>
    </message>
    <message>
        <source>Upload...</source>
        <translation>Upload...</translation>
    </message>
    <message>
        <source>&amp;Tabs</source>
        <translation>&amp;Tabs</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>&amp;Log...</source>
        <translation>&amp;Log...</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Select All</translation>
    </message>
    <message>
        <source>Clear Scrollback</source>
        <translation>Clear Scrollback</translation>
    </message>
    <message>
        <source>&amp;Chat Window</source>
        <translation>&amp;Chat Window</translation>
    </message>
    <message>
        <source>Session Options...</source>
        <translation>Session Options...</translation>
    </message>
    <message>
        <source>&amp;Global Options...</source>
        <translation>&amp;Global Options...</translation>
    </message>
    <message>
        <source>Tiny Server Setting</source>
        <translation>Tiny Server Setting</translation>
    </message>
    <message>
        <source>T&amp;iny Server Tracer</source>
        <translation>T&amp;iny Server Tracer</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>STM32 ISP Programmer...</source>
        <translation>STM32 ISP Programmer...</translation>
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
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontally</source>
        <translation>Tile &amp;Horizontally</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>Tile &amp;Vertically</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Toolbars and Docking Windows</source>
        <translation>&amp;Toolbars and Docking Windows</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>Page erase reaches only 255 pages up to page 255: check Erase All, then retry!</source>
        <translation>Page erase reaches only 255 pages up to page 255: check Erase All, then retry!</translation>
    </message>
    <message>
        <source>Progress log</source>
        <translation>Progress log</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;High Contrast</translation>
    </message>
    <message>
        <source>&amp;Host View</source>
        <translation>&amp;Host View</translation>
    </message>
    <message>
        <source>a file did not arrive whole and was removed</source>
        <translation>a file did not arrive whole and was removed</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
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
        <translation>This script has been running for %d seconds. Stop it?</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>No board found</source>
        <translation>No board found</translation>
    </message>
    <message>
        <source>Host name not found: %s</source>
        <translation>Host name not found: %s</translation>
    </message>
    <message>
        <source>%s: %s port %u</source>
        <translation>%s: %s port %u</translation>
    </message>
    <message>
        <source>SSH handshake with %s failed</source>
        <translation>SSH handshake with %s failed</translation>
    </message>
    <message>
        <source>The host key of %s has changed; the connection was refused</source>
        <translation>The host key of %s has changed; the connection was refused</translation>
    </message>
    <message>
        <source>Login refused by the server</source>
        <translation>Login refused by the server</translation>
    </message>
    <message>
        <source>Cannot open %s: %s</source>
        <translation>Cannot open %s: %s</translation>
    </message>
    <message>
        <source>No device for %s</source>
        <translation>No device for %s</translation>
    </message>
    <message>
        <source>Device %s was removed</source>
        <translation>Device %s was removed</translation>
    </message>
    <message>
        <source>Connection closed by %s</source>
        <translation>Connection closed by %s</translation>
    </message>
    <message>
        <source>Connection to %s lost</source>
        <translation>Connection to %s lost</translation>
    </message>
    <message>
        <source>Session List</source>
        <translation>Session List</translation>
    </message>
    <message>
        <source>Choose the buttons of the toolbar</source>
        <translation>Choose the buttons of the toolbar</translation>
    </message>
    <message>
        <source>Activate or close the open session windows</source>
        <translation>Activate or close the open session windows</translation>
    </message>
    <message>
        <source>Show the program in the Windows 2000 look</source>
        <translation>Show the program in the Windows 2000 look</translation>
    </message>
    <message>
        <source>Show the program in the Office XP look</source>
        <translation>Show the program in the Office XP look</translation>
    </message>
    <message>
        <source>Show the program in the Windows XP look</source>
        <translation>Show the program in the Windows XP look</translation>
    </message>
    <message>
        <source>Show the program in the Office 2003 look</source>
        <translation>Show the program in the Office 2003 look</translation>
    </message>
    <message>
        <source>Show the program in the Visual Studio 2005 look</source>
        <translation>Show the program in the Visual Studio 2005 look</translation>
    </message>
    <message>
        <source>Show the program in the Visual Studio 2008 look</source>
        <translation>Show the program in the Visual Studio 2008 look</translation>
    </message>
    <message>
        <source>Show the program in the blue Office 2007 look</source>
        <translation>Show the program in the blue Office 2007 look</translation>
    </message>
    <message>
        <source>Show the program in the black Office 2007 look</source>
        <translation>Show the program in the black Office 2007 look</translation>
    </message>
    <message>
        <source>Show the program in the silver Office 2007 look</source>
        <translation>Show the program in the silver Office 2007 look</translation>
    </message>
    <message>
        <source>Show the program in the aqua Office 2007 look</source>
        <translation>Show the program in the aqua Office 2007 look</translation>
    </message>
    <message>
        <source>Show the program in the Windows 7 look</source>
        <translation>Show the program in the Windows 7 look</translation>
    </message>
    <message>
        <source>Show the program in high contrast</source>
        <translation>Show the program in high contrast</translation>
    </message>
    <message>
        <source>Show or hide the Host View</source>
        <translation>Show or hide the Host View</translation>
    </message>
    <message>
        <source>Disconnect the active session from its host</source>
        <translation>Disconnect the active session from its host</translation>
    </message>
    <message>
        <source>Open another terminal session to the same host</source>
        <translation>Open another terminal session to the same host</translation>
    </message>
    <message>
        <source>Open a file explorer on the same host</source>
        <translation>Open a file explorer on the same host</translation>
    </message>
    <message>
        <source>Connect the active session to its host again</source>
        <translation>Connect the active session to its host again</translation>
    </message>
    <message>
        <source>Download the selected files</source>
        <translation>Download the selected files</translation>
    </message>
    <message>
        <source>Upload files into the remote folder</source>
        <translation>Upload files into the remote folder</translation>
    </message>
    <message>
        <source>Show the sessions as tabs</source>
        <translation>Show the sessions as tabs</translation>
    </message>
    <message>
        <source>Delete the selected files</source>
        <translation>Delete the selected files</translation>
    </message>
    <message>
        <source>Rename the selected file or change its permissions</source>
        <translation>Rename the selected file or change its permissions</translation>
    </message>
    <message>
        <source>List the remote folder again</source>
        <translation>List the remote folder again</translation>
    </message>
    <message>
        <source>Start or stop writing the session into a log file</source>
        <translation>Start or stop writing the session into a log file</translation>
    </message>
    <message>
        <source>Select the whole text of the terminal, scrollback included</source>
        <translation>Select the whole text of the terminal, scrollback included</translation>
    </message>
    <message>
        <source>Clear the lines that have scrolled out of the terminal</source>
        <translation>Clear the lines that have scrolled out of the terminal</translation>
    </message>
    <message>
        <source>Show or hide the chat window</source>
        <translation>Show or hide the chat window</translation>
    </message>
    <message>
        <source>Change the settings of the active session</source>
        <translation>Change the settings of the active session</translation>
    </message>
    <message>
        <source>Change the settings of the program and of new sessions</source>
        <translation>Change the settings of the program and of new sessions</translation>
    </message>
    <message>
        <source>Set up and start the DHCP, HTTP and TFTP servers</source>
        <translation>Set up and start the DHCP, HTTP and TFTP servers</translation>
    </message>
    <message>
        <source>Show or hide the log of the Tiny Servers</source>
        <translation>Show or hide the log of the Tiny Servers</translation>
    </message>
    <message>
        <source>Program an STM32 microcontroller through a serial port</source>
        <translation>Program an STM32 microcontroller through a serial port</translation>
    </message>
    <message>
        <source>Configure a Quarkle board attached by USB</source>
        <translation>Configure a Quarkle board attached by USB</translation>
    </message>
    <message>
        <source>Show the user interface in English</source>
        <translation>Show the user interface in English</translation>
    </message>
    <message>
        <source>Show the user interface in Simplified Chinese</source>
        <translation>Show the user interface in Simplified Chinese</translation>
    </message>
    <message>
        <source>Open a new session through a quick connection</source>
        <translation>Open a new session through a quick connection</translation>
    </message>
    <message>
        <source>Replay a capture file in a new session</source>
        <translation>Replay a capture file in a new session</translation>
    </message>
    <message>
        <source>Close the active session</source>
        <translation>Close the active session</translation>
    </message>
    <message>
        <source>Choose the printer and its options</source>
        <translation>Choose the printer and its options</translation>
    </message>
    <message>
        <source>Print the contents of the active session</source>
        <translation>Print the contents of the active session</translation>
    </message>
    <message>
        <source>Show how the active session will look when printed</source>
        <translation>Show how the active session will look when printed</translation>
    </message>
    <message>
        <source>Open this file again</source>
        <translation>Open this file again</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Copy the selection to the clipboard</translation>
    </message>
    <message>
        <source>Find a text in the terminal</source>
        <translation>Find a text in the terminal</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the session</source>
        <translation>Paste the clipboard&apos;s contents into the session</translation>
    </message>
    <message>
        <source>Arrange the session windows so that they overlap</source>
        <translation>Arrange the session windows so that they overlap</translation>
    </message>
    <message>
        <source>Arrange the session windows one above the other</source>
        <translation>Arrange the session windows one above the other</translation>
    </message>
    <message>
        <source>Arrange the session windows side by side</source>
        <translation>Arrange the session windows side by side</translation>
    </message>
    <message>
        <source>Show the program&apos;s version, licenses and contributors</source>
        <translation>Show the program&apos;s version, licenses and contributors</translation>
    </message>
    <message>
        <source>Close all sessions and quit Vantrel</source>
        <translation>Close all sessions and quit Vantrel</translation>
    </message>
    <message>
        <source>Show or hide the toolbar and the panes</source>
        <translation>Show or hide the toolbar and the panes</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <source>The user interface is now in the chosen language.</source>
        <translation>The user interface is now in the chosen language.</translation>
    </message>
    <message>
        <source>Please enter the user name to log in to host %s.</source>
        <translation>Please enter the user name to log in to host %s.</translation>
    </message>
    <message>
        <source>The password was not accepted. Please enter the correct password to log in as %s@%s.</source>
        <translation>The password was not accepted. Please enter the correct password to log in as %s@%s.</translation>
    </message>
    <message>
        <source>Failed to log in as %s@%s.
Click OK to try again.</source>
        <translation>Failed to log in as %s@%s.
Click OK to try again.</translation>
    </message>
    <message>
        <source>Failed to delete %s (%d)</source>
        <translation>Failed to delete %s (%d)</translation>
    </message>
    <message>
        <source>Failed to rename %s (%d)</source>
        <translation>Failed to rename %s (%d)</translation>
    </message>
    <message>
        <source>Failed to create the folder %s (%d)</source>
        <translation>Failed to create the folder %s (%d)</translation>
    </message>
    <message>
        <source>Please enter the password to log in as %s@%s.</source>
        <translation>Please enter the password to log in as %s@%s.</translation>
    </message>
    <message>
        <source>Unknown SSH2 Host Key</source>
        <translation>Unknown SSH2 Host Key</translation>
    </message>
    <message>
        <source>The host key of %s is not known.
%s key fingerprint:
%s

Connect only if you are sure this is the key of that host.</source>
        <translation>The host key of %s is not known.
%s key fingerprint:
%s

Connect only if you are sure this is the key of that host.</translation>
    </message>
    <message>
        <source>SSH2 Host Key Changed</source>
        <translation>SSH2 Host Key Changed</translation>
    </message>
    <message>
        <source>WARNING: the host key of %s has changed!

Key on record:
%s
Key the server offers (%s):
%s

Someone may be intercepting the connection, or the host was set up again. The connection was refused. If the change is expected, remove the old key from the known_hosts file.</source>
        <translation>WARNING: the host key of %s has changed!

Key on record:
%s
Key the server offers (%s):
%s

Someone may be intercepting the connection, or the host was set up again. The connection was refused. If the change is expected, remove the old key from the known_hosts file.</translation>
    </message>
    <message>
        <source>Accept and Remember</source>
        <translation>Accept and Remember</translation>
    </message>
    <message>
        <source>Accept Once</source>
        <translation>Accept Once</translation>
    </message>
    <message>
        <source>All Hosts</source>
        <translation>All Hosts</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Do you want to save the changes into the custom setting?</source>
        <translation>Do you want to save the changes into the custom setting?</translation>
    </message>
    <message>
        <source>Custom changes saved successfully!</source>
        <translation>Custom changes saved successfully!</translation>
    </message>
    <message>
        <source>Exported successfully!</source>
        <translation>Exported successfully!</translation>
    </message>
    <message>
        <source>Empty configuration file!</source>
        <translation>Empty configuration file!</translation>
    </message>
    <message>
        <source>Failed to import the configuration!</source>
        <translation>Failed to import the configuration!</translation>
    </message>
    <message>
        <source>Configuration imported successfully! Please switch to &apos;Expert Mode&apos;!</source>
        <translation>Configuration imported successfully! Please switch to &apos;Expert Mode&apos;!</translation>
    </message>
    <message>
        <source>Scrollback size should be more than 500!</source>
        <translation>Scrollback size should be more than 500!</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>Invalid IP address!</translation>
    </message>
    <message>
        <source>Invalid address number!</source>
        <translation>Invalid address number!</translation>
    </message>
    <message>
        <source>Are you sure you want to close this session?</source>
        <translation>Are you sure you want to close this session?</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect from the server?</source>
        <translation>Are you sure you want to disconnect from the server?</translation>
    </message>
    <message>
        <source>Are you sure you want to reconnect to the server?</source>
        <translation>Are you sure you want to reconnect to the server?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current category?</source>
        <translation>Are you sure you want to delete the current category?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this button?</source>
        <translation>Are you sure you want to delete this button?</translation>
    </message>
    <message>
        <source>Are you sure you want to close all these sessions?</source>
        <translation>Are you sure you want to close all these sessions?</translation>
    </message>
    <message>
        <source>Are you sure you want to stop logging?</source>
        <translation>Are you sure you want to stop logging?</translation>
    </message>
    <message>
        <source>Failed to start the log!</source>
        <translation>Failed to start the log!</translation>
    </message>
    <message>
        <source>Sessions using this scheme will default to Monochrome.
Do you still want to delete it?</source>
        <translation>Sessions using this scheme will default to Monochrome.
Do you still want to delete it?</translation>
    </message>
    <message>
        <source>Palettes using this color plan will default to VGA.
Do you still want to delete it?</source>
        <translation>Palettes using this color plan will default to VGA.
Do you still want to delete it?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the hosts?</source>
        <translation>Are you sure you want to remove the hosts?</translation>
    </message>
    <message>
        <source>How do you connect to your remote server?</source>
        <translation>How do you connect to your remote server?</translation>
    </message>
    <message>
        <source>This wizard will help you create a new session for connecting to the remote server.</source>
        <translation>This wizard will help you create a new session for connecting to the remote server.</translation>
    </message>
    <message>
        <source>Please select the target host:</source>
        <translation>Please select the target host:</translation>
    </message>
    <message>
        <source>Cannot open the specified file!</source>
        <translation>Cannot open the specified file!</translation>
    </message>
    <message>
        <source>Finished programming STM32 successfully!</source>
        <translation>Finished programming STM32 successfully!</translation>
    </message>
    <message>
        <source>The file already exists. Do you want to overwrite it?</source>
        <translation>The file already exists. Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Finished reading STM32 successfully!</source>
        <translation>Finished reading STM32 successfully!</translation>
    </message>
    <message>
        <source>Show confirm dialog when closing a session</source>
        <translation>Show confirm dialog when closing a session</translation>
    </message>
    <message>
        <source>Show confirm dialog when disconnecting from host</source>
        <translation>Show confirm dialog when disconnecting from host</translation>
    </message>
    <message>
        <source>Show confirm dialog when reconnecting to host</source>
        <translation>Show confirm dialog when reconnecting to host</translation>
    </message>
    <message>
        <source>Hide mouse when typing</source>
        <translation>Hide mouse when typing</translation>
    </message>
    <message>
        <source>Quarkle Manager</source>
        <translation>Quarkle Manager</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Manufacturer:</translation>
    </message>
    <message>
        <source>Loading all registers...</source>
        <translation>Loading all registers...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these files?</source>
        <translation>Are you sure you want to delete these files?</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Echo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>&amp;Transfer</source>
        <translation>&amp;Transfer</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>File Transfer</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>%s bytes</source>
        <translation>%s bytes</translation>
    </message>
    <message>
        <source>%s of %s bytes</source>
        <translation>%s of %s bytes</translation>
    </message>
    <message>
        <source>Rate: %s/s</source>
        <translation>Rate: %s/s</translation>
    </message>
    <message>
        <source>Time left: %s</source>
        <translation>Time left: %s</translation>
    </message>
    <message>
        <source>%d file(s) transferred.</source>
        <translation>%d file(s) transferred.</translation>
    </message>
    <message>
        <source>The transfer failed: %s</source>
        <translation>The transfer failed: %s</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>The transfer was cancelled.</translation>
    </message>
    <message>
        <source>Files to Send</source>
        <translation>Files to Send</translation>
    </message>
    <message>
        <source>Folder to Receive Into</source>
        <translation>Folder to Receive Into</translation>
    </message>
    <message>
        <source>Save Received File As</source>
        <translation>Save Received File As</translation>
    </message>
    <message>
        <source>A transfer is already running in this session.</source>
        <translation>A transfer is already running in this session.</translation>
    </message>
    <message>
        <source>Start ZMODEM transfers that the host begins</source>
        <translation>Start ZMODEM transfers that the host begins</translation>
    </message>
    <message>
        <source>Receive files into:</source>
        <translation>Receive files into:</translation>
    </message>
    <message>
        <source>Send &amp;XMODEM...</source>
        <translation>Send &amp;XMODEM...</translation>
    </message>
    <message>
        <source>Send XMODEM-&amp;1K...</source>
        <translation>Send XMODEM-&amp;1K...</translation>
    </message>
    <message>
        <source>Receive X&amp;MODEM...</source>
        <translation>Receive X&amp;MODEM...</translation>
    </message>
    <message>
        <source>Send &amp;YMODEM...</source>
        <translation>Send &amp;YMODEM...</translation>
    </message>
    <message>
        <source>Receive Y&amp;MODEM...</source>
        <translation>Receive Y&amp;MODEM...</translation>
    </message>
    <message>
        <source>Send &amp;ZMODEM...</source>
        <translation>Send &amp;ZMODEM...</translation>
    </message>
    <message>
        <source>Receive ZMO&amp;DEM...</source>
        <translation>Receive ZMO&amp;DEM...</translation>
    </message>
    <message>
        <source>Send a file over the session with XMODEM</source>
        <translation>Send a file over the session with XMODEM</translation>
    </message>
    <message>
        <source>Send a file over the session with XMODEM in 1K blocks</source>
        <translation>Send a file over the session with XMODEM in 1K blocks</translation>
    </message>
    <message>
        <source>Receive a file over the session with XMODEM</source>
        <translation>Receive a file over the session with XMODEM</translation>
    </message>
    <message>
        <source>Send files over the session with YMODEM</source>
        <translation>Send files over the session with YMODEM</translation>
    </message>
    <message>
        <source>Receive files over the session with YMODEM</source>
        <translation>Receive files over the session with YMODEM</translation>
    </message>
    <message>
        <source>Send files over the session with ZMODEM</source>
        <translation>Send files over the session with ZMODEM</translation>
    </message>
    <message>
        <source>Receive files over the session with ZMODEM</source>
        <translation>Receive files over the session with ZMODEM</translation>
    </message>
    <message>
        <source>Time &amp;Stamps</source>
        <translation>Time &amp;Stamps</translation>
    </message>
    <message>
        <source>Put the time in front of every received line</source>
        <translation>Put the time in front of every received line</translation>
    </message>
</context>
</TS>
