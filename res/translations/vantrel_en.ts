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
        <source>Failed to write the register!</source>
        <translation>Failed to write the register!</translation>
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
        <source>Terminal Margin must be at most %u pixels!</source>
        <translation>Terminal Margin must be at most %u pixels!</translation>
    </message>
    <message>
        <source>Line Spacing must be at most %u pixels!</source>
        <translation>Line Spacing must be at most %u pixels!</translation>
    </message>
    <message>
        <source>Max Column Number must be at least %u!</source>
        <translation>Max Column Number must be at least %u!</translation>
    </message>
    <message>
        <source>Cursor Interval must be at least %u ms!</source>
        <translation>Cursor Interval must be at least %u ms!</translation>
    </message>
    <message>
        <source>Invalid static MAC address!</source>
        <translation>Invalid static MAC address!</translation>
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
        <source>Invalid bind interface!</source>
        <translation>Invalid bind interface!</translation>
    </message>
    <message>
        <source>Failed to start the DHCP server!</source>
        <translation>Failed to start the DHCP server!</translation>
    </message>
    <message>
        <source>A static lease can&apos;t be removed!</source>
        <translation>A static lease can&apos;t be removed!</translation>
    </message>
    <message>
        <source>Invalid HTTP port!</source>
        <translation>Invalid HTTP port!</translation>
    </message>
    <message>
        <source>Failed to start the HTTP server!</source>
        <translation>Failed to start the HTTP server!</translation>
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
        <source>Invalid max retry!</source>
        <translation>Invalid max retry!</translation>
    </message>
    <message>
        <source>Failed to start the TFTP server!</source>
        <translation>Failed to start the TFTP server!</translation>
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
        <source>Invalid hardware address length %u</source>
        <translation>Invalid hardware address length %u</translation>
    </message>
    <message>
        <source>Invalid operation code %u</source>
        <translation>Invalid operation code %u</translation>
    </message>
    <message>
        <source>Received a DHCP packet meant for another server!</source>
        <translation>Received a DHCP packet meant for another server!</translation>
    </message>
    <message>
        <source>The message type option is missing!</source>
        <translation>The message type option is missing!</translation>
    </message>
    <message>
        <source>Released IP %s from %s</source>
        <translation>Released IP %s from %s</translation>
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
        <source>There is no free address!</source>
        <translation>There is no free address!</translation>
    </message>
    <message>
        <source>There is no lease for the request!</source>
        <translation>There is no lease for the request!</translation>
    </message>
    <message>
        <source>There is no requested IP!</source>
        <translation>There is no requested IP!</translation>
    </message>
    <message>
        <source>This IP can&apos;t be allocated to the client!</source>
        <translation>This IP can&apos;t be allocated to the client!</translation>
    </message>
    <message>
        <source>IP %s is allocated to %s</source>
        <translation>IP %s is allocated to %s</translation>
    </message>
    <message>
        <source>IP %s is renewed for %s</source>
        <translation>IP %s is renewed for %s</translation>
    </message>
    <message>
        <source>httpd is already running!</source>
        <translation>httpd is already running!</translation>
    </message>
    <message>
        <source>Failed to open the server socket!</source>
        <translation>Failed to open the server socket!</translation>
    </message>
    <message>
        <source>HTTP Server started</source>
        <translation>HTTP Server started</translation>
    </message>
    <message>
        <source>Failed to handle the HTTP request!</source>
        <translation>Failed to handle the HTTP request!</translation>
    </message>
    <message>
        <source>Cannot find the session!</source>
        <translation>Cannot find the session!</translation>
    </message>
    <message>
        <source>Failed to handle the HTTP response!</source>
        <translation>Failed to handle the HTTP response!</translation>
    </message>
    <message>
        <source>HTTP Server stopped</source>
        <translation>HTTP Server stopped</translation>
    </message>
    <message>
        <source>Failed to parse the HTTP request!</source>
        <translation>Failed to parse the HTTP request!</translation>
    </message>
    <message>
        <source>HTTP request for path &apos;%s&apos;</source>
        <translation>HTTP request for path &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>Invalid URL!</translation>
    </message>
    <message>
        <source>Failed to access file &apos;%s&apos;!</source>
        <translation>Failed to access file &apos;%s&apos;!</translation>
    </message>
    <message>
        <source>Failed to send a data block!</source>
        <translation>Failed to send a data block!</translation>
    </message>
    <message>
        <source>Sending would block!</source>
        <translation>Sending would block!</translation>
    </message>
    <message>
        <source>Sent a data block of %u bytes!</source>
        <translation>Sent a data block of %u bytes!</translation>
    </message>
    <message>
        <source>Failed to read path %s!</source>
        <translation>Failed to read path %s!</translation>
    </message>
    <message>
        <source>Access denied!</source>
        <translation>Access denied!</translation>
    </message>
    <message>
        <source>File name too long!</source>
        <translation>File name too long!</translation>
    </message>
    <message>
        <source>Mode too long!</source>
        <translation>Mode too long!</translation>
    </message>
    <message>
        <source>File name %s is not supported</source>
        <translation>File name %s is not supported</translation>
    </message>
    <message>
        <source>Unsupported mode &apos;%s&apos;</source>
        <translation>Unsupported mode &apos;%s&apos;</translation>
    </message>
    <message>
        <source>Request to %s file %s</source>
        <translation>Request to %s file %s</translation>
    </message>
    <message>
        <source>Starting to send data blocks...</source>
        <translation>Starting to send data blocks...</translation>
    </message>
    <message>
        <source>Sent data block %u!</source>
        <translation>Sent data block %u!</translation>
    </message>
    <message>
        <source>Invalid packet length %u!</source>
        <translation>Invalid packet length %u!</translation>
    </message>
    <message>
        <source>Finished sending data, total blocks: %u</source>
        <translation>Finished sending data, total blocks: %u</translation>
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
        <source>Changes</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>Contribution</source>
        <translation>Contribution</translation>
    </message>
    <message>
        <source>Third-Party Notices</source>
        <translation>Third-Party Notices</translation>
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
        <source>&lt;a&gt;Click here to show the contributors!&lt;/a&gt;</source>
        <translation>&lt;a&gt;Click here to show the contributors!&lt;/a&gt;</translation>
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
        <source>Contributors</source>
        <translation>Contributors</translation>
    </message>
    <message>
        <source>Contributors&apos; names are added in the next release.</source>
        <translation>Contributors&apos; names are added in the next release.</translation>
    </message>
    <message>
        <source>Vantrel is built with the Qt toolkit, which is licensed under the GNU Lesser General Public License version 3:</source>
        <translation>Vantrel is built with the Qt toolkit, which is licensed under the GNU Lesser General Public License version 3:</translation>
    </message>
    <message>
        <source>Vantrel uses libssh2 for SSH2 and SFTP, under the following license:</source>
        <translation>Vantrel uses libssh2 for SSH2 and SFTP, under the following license:</translation>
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
        <source>Vantrel uses Lua to run button scripts, under the following license:</source>
        <translation>Vantrel uses Lua to run button scripts, under the following license:</translation>
    </message>
    <message>
        <source>Vantrel uses libusb to reach the Quarkle board, which is licensed under the GNU Lesser General Public License version 2.1:</source>
        <translation>Vantrel uses libusb to reach the Quarkle board, which is licensed under the GNU Lesser General Public License version 2.1:</translation>
    </message>
    <message>
        <source>Vantrel uses pugixml to read and write XML, under the following license:</source>
        <translation>Vantrel uses pugixml to read and write XML, under the following license:</translation>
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
        <source>Search in Terminal</source>
        <translation>Search in Terminal</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>Search Down</source>
        <translation>Search Down</translation>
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
        <source>No Line Timestamp</source>
        <translation>No Line Timestamp</translation>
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
        <source>ANSI color plan name:</source>
        <translation>ANSI color plan name:</translation>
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
        <source>Invalid COM port!</source>
        <translation>Invalid COM port!</translation>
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
        <source>Enter SSH2 User Name</source>
        <translation>Enter SSH2 User Name</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Save user name</source>
        <translation>Save user name</translation>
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
        <source>Total size %llu bytes</source>
        <translation>Total size %llu bytes</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Uploading...</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calculating...</translation>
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
        <source>Protocol Parameters</source>
        <translation>Protocol Parameters</translation>
    </message>
    <message>
        <source>Enter the SSH2 server parameters</source>
        <translation>Enter the SSH2 server parameters</translation>
    </message>
    <message>
        <source>Enter the Telnet server parameters</source>
        <translation>Enter the Telnet server parameters</translation>
    </message>
    <message>
        <source>Enter the serial port parameters</source>
        <translation>Enter the serial port parameters</translation>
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
        <source>Host name:</source>
        <translation>Host name:</translation>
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
        <source>Enable SSH2 keep-alive</source>
        <translation>Enable SSH2 keep-alive</translation>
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
        <source>Please enter the SSH2 host!</source>
        <translation>Please enter the SSH2 host!</translation>
    </message>
    <message>
        <source>Please enter the SSH2 port!</source>
        <translation>Please enter the SSH2 port!</translation>
    </message>
    <message>
        <source>Please enter the Telnet host!</source>
        <translation>Please enter the Telnet host!</translation>
    </message>
    <message>
        <source>Please enter the Telnet port!</source>
        <translation>Please enter the Telnet port!</translation>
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
        <source>GB2312 - Simplified Chinese</source>
        <translation>GB2312 - Simplified Chinese</translation>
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
        <source>Unlock RDP (Read Protection)</source>
        <translation>Unlock RDP (Read Protection)</translation>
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
        <source>Please select the COM port!</source>
        <translation>Please select the COM port!</translation>
    </message>
    <message>
        <source>Please select the baud rate!</source>
        <translation>Please select the baud rate!</translation>
    </message>
    <message>
        <source>Please choose the image to program into the chip!</source>
        <translation>Please choose the image to program into the chip!</translation>
    </message>
    <message>
        <source>Please choose a file to store the image read from the chip!</source>
        <translation>Please choose a file to store the image read from the chip!</translation>
    </message>
    <message>
        <source>The flash Base is empty!</source>
        <translation>The flash Base is empty!</translation>
    </message>
    <message>
        <source>The program Size is zero!</source>
        <translation>The program Size is zero!</translation>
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
        <source>Failed to read the file!</source>
        <translation>Failed to read the file!</translation>
    </message>
    <message>
        <source>Failed to create the programming thread!</source>
        <translation>Failed to create the programming thread!</translation>
    </message>
    <message>
        <source>Starting to program...</source>
        <translation>Starting to program...</translation>
    </message>
    <message>
        <source>Failed to open the COM port!</source>
        <translation>Failed to open the COM port!</translation>
    </message>
    <message>
        <source>Failed to initialize the COM port!</source>
        <translation>Failed to initialize the COM port!</translation>
    </message>
    <message>
        <source>Failed to sync with the STM32 chip! - code(%u)</source>
        <translation>Failed to sync with the STM32 chip! - code(%u)</translation>
    </message>
    <message>
        <source>Synced with the STM32 chip successfully!</source>
        <translation>Synced with the STM32 chip successfully!</translation>
    </message>
    <message>
        <source>Trying to unlock STM32 RDP...</source>
        <translation>Trying to unlock STM32 RDP...</translation>
    </message>
    <message>
        <source>Failed to unlock STM32 RDP! - code(%u)</source>
        <translation>Failed to unlock STM32 RDP! - code(%u)</translation>
    </message>
    <message>
        <source>Unlocked STM32 RDP successfully!</source>
        <translation>Unlocked STM32 RDP successfully!</translation>
    </message>
    <message>
        <source>The target chip&apos;s RDP is active: check Unlock RDP, then retry!</source>
        <translation>The target chip&apos;s RDP is active: check Unlock RDP, then retry!</translation>
    </message>
    <message>
        <source>Failed to erase STM32 flash! - code(%u)</source>
        <translation>Failed to erase STM32 flash! - code(%u)</translation>
    </message>
    <message>
        <source>Erased STM32 flash successfully!</source>
        <translation>Erased STM32 flash successfully!</translation>
    </message>
    <message>
        <source>Programmed data at offset 0x%08X OK!</source>
        <translation>Programmed data at offset 0x%08X OK!</translation>
    </message>
    <message>
        <source>Failed to program data at offset 0x%08X!</source>
        <translation>Failed to program data at offset 0x%08X!</translation>
    </message>
    <message>
        <source>Verification failed at 0x%08X!</source>
        <translation>Verification failed at 0x%08X!</translation>
    </message>
    <message>
        <source>Verified data at offset 0x%08X OK!</source>
        <translation>Verified data at offset 0x%08X OK!</translation>
    </message>
    <message>
        <source>Read data at 0x%08X OK!</source>
        <translation>Read data at 0x%08X OK!</translation>
    </message>
    <message>
        <source>Failed to read data at 0x%08X!</source>
        <translation>Failed to read data at 0x%08X!</translation>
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
        <source>Do not open a default session</source>
        <translation>Do not open a default session</translation>
    </message>
    <message>
        <source>Reopen the last sessions</source>
        <translation>Reopen the last sessions</translation>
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
        <source>Copy on select</source>
        <translation>Copy on select</translation>
    </message>
    <message>
        <source>Paste with the right mouse button</source>
        <translation>Paste with the right mouse button</translation>
    </message>
    <message>
        <source>Expand a double-click selection with the Ctrl key</source>
        <translation>Expand a double-click selection with the Ctrl key</translation>
    </message>
    <message>
        <source>Select whole lines with the Shift key</source>
        <translation>Select whole lines with the Shift key</translation>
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
        <source>Show the terminal size on the status bar</source>
        <translation>Show the terminal size on the status bar</translation>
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
        <source>Use this as the default color scheme:</source>
        <translation>Use this as the default color scheme:</translation>
    </message>
    <message>
        <source>Use this as the default console type:</source>
        <translation>Use this as the default console type:</translation>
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
        <source>Failed to run the script!
</source>
        <translation>Failed to run the script!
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
        <source>Register Index:</source>
        <translation>Register Index:</translation>
    </message>
    <message>
        <source>Register Value:</source>
        <translation>Register Value:</translation>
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
        <source>Quarkle Configuration (*.xml);;All Files (*)</source>
        <translation>Quarkle Configuration (*.xml);;All Files (*)</translation>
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
        <source>Enable DHCP Server</source>
        <translation>Enable DHCP Server</translation>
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
        <source>Enable HTTP Server</source>
        <translation>Enable HTTP Server</translation>
    </message>
    <message>
        <source>Select HTTP Root</source>
        <translation>Select HTTP Root</translation>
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
        <source>Enable TFTP Server</source>
        <translation>Enable TFTP Server</translation>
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
        <source>Enable Read</source>
        <translation>Enable Read</translation>
    </message>
    <message>
        <source>Enable Write</source>
        <translation>Enable Write</translation>
    </message>
    <message>
        <source>Restrict paths</source>
        <translation>Restrict paths</translation>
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
        <source>Permissions</source>
        <translation>Permissions</translation>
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
        <source>Modified</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Download to...</source>
        <translation>Download to...</translation>
    </message>
    <message>
        <source>The name is empty!</source>
        <translation>The name is empty!</translation>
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
        <source>Return to the home folder</source>
        <translation>Return to the home folder</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Go to the specified path</source>
        <translation>Go to the specified path</translation>
    </message>
    <message>
        <source>Invalid path!</source>
        <translation>Invalid path!</translation>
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
        <source>&amp;Remove Lease</source>
        <translation>&amp;Remove Lease</translation>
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
        <source>Tiny Server Settings...</source>
        <translation>Tiny Server Settings...</translation>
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
        <source>Run Script...</source>
        <translation>Run Script...</translation>
    </message>
    <message>
        <source>Stop Script</source>
        <translation>Stop Script</translation>
    </message>
    <message>
        <source>Send &amp;Input to All Tabs</source>
        <translation>Send &amp;Input to All Tabs</translation>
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
        <source>Page erase reaches only up to page 255: check Erase All, then retry!</source>
        <translation>Page erase reaches only up to page 255: check Erase All, then retry!</translation>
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
        <source>A file did not arrive whole and was removed</source>
        <translation>A file did not arrive whole and was removed</translation>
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
        <source>Run a Lua script against this session</source>
        <translation>Run a Lua script against this session</translation>
    </message>
    <message>
        <source>Stop the script running in this session</source>
        <translation>Stop the script running in this session</translation>
    </message>
    <message>
        <source>Send the chat window&apos;s lines and the buttons&apos; text to every terminal tab</source>
        <translation>Send the chat window&apos;s lines and the buttons&apos; text to every terminal tab</translation>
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
        <source>Find text in the terminal</source>
        <translation>Find text in the terminal</translation>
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
        <source>Do you want to save the changes to the custom settings?</source>
        <translation>Do you want to save the changes to the custom settings?</translation>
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
        <source>Configuration imported successfully. Please switch to &apos;Expert Mode&apos;.</source>
        <translation>Configuration imported successfully. Please switch to &apos;Expert Mode&apos;.</translation>
    </message>
    <message>
        <source>Scrollback must be at least 500 lines!</source>
        <translation>Scrollback must be at least 500 lines!</translation>
    </message>
    <message>
        <source>Invalid start address!</source>
        <translation>Invalid start address!</translation>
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
        <source>Ask for confirmation before closing a session</source>
        <translation>Ask for confirmation before closing a session</translation>
    </message>
    <message>
        <source>Ask for confirmation before disconnecting from a host</source>
        <translation>Ask for confirmation before disconnecting from a host</translation>
    </message>
    <message>
        <source>Ask for confirmation before reconnecting to a host</source>
        <translation>Ask for confirmation before reconnecting to a host</translation>
    </message>
    <message>
        <source>Hide the mouse pointer when typing</source>
        <translation>Hide the mouse pointer when typing</translation>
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
        <source>TFTP Server (Opt 66)</source>
        <translation>TFTP Server (Opt 66)</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>this machine</translation>
    </message>
    <message>
        <source>Invalid TFTP server address!</source>
        <translation>Invalid TFTP server address!</translation>
    </message>
    <message>
        <source>Boot file set, but the TFTP server is off</source>
        <translation>Boot file set, but the TFTP server is off</translation>
    </message>
    <message>
        <source>Negotiate options (block size, window size, file size)</source>
        <translation>Negotiate options (block size, window size, file size)</translation>
    </message>
    <message>
        <source>Port %u is already in use.</source>
        <translation>Port %u is already in use.</translation>
    </message>
    <message>
        <source>Port %u is already in use by %s.</source>
        <translation>Port %u is already in use by %s.</translation>
    </message>
    <message>
        <source>No permission to use port %u (%s).</source>
        <translation>No permission to use port %u (%s).</translation>
    </message>
    <message>
        <source>Port %u is below 1024 and needs the helper program %s, which is missing. Reinstall Vantrel with its helper, or choose a port above 1023.</source>
        <translation>Port %u is below 1024 and needs the helper program %s, which is missing. Reinstall Vantrel with its helper, or choose a port above 1023.</translation>
    </message>
    <message>
        <source>Port %u is below 1024 and needs the helper program %s, which lacks its capabilities. Run as root:
%s
or choose a port above 1023.</source>
        <translation>Port %u is below 1024 and needs the helper program %s, which lacks its capabilities. Run as root:
%s
or choose a port above 1023.</translation>
    </message>
    <message>
        <source>No such interface: %s.</source>
        <translation>No such interface: %s.</translation>
    </message>
    <message>
        <source>The address %s is not on this machine.</source>
        <translation>The address %s is not on this machine.</translation>
    </message>
    <message>
        <source>Cannot open port %u: %s.</source>
        <translation>Cannot open port %u: %s.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Keys:</translation>
    </message>
    <message>
        <source>xterm (Backspace sends ^?)</source>
        <translation>xterm (Backspace sends ^?)</translation>
    </message>
    <message>
        <source>Compatible (Backspace sends ^H)</source>
        <translation>Compatible (Backspace sends ^H)</translation>
    </message>
    <message>
        <source>Alt key sends Esc to the host (otherwise it opens the menus)</source>
        <translation>Alt key sends Esc to the host (otherwise it opens the menus)</translation>
    </message>
    <message>
        <source>Connection lost: no reply from host</source>
        <translation>Connection lost: no reply from host</translation>
    </message>
    <message>
        <source>Enter Key Passphrase</source>
        <translation>Enter Key Passphrase</translation>
    </message>
    <message>
        <source>Please enter the passphrase of the private key %s.</source>
        <translation>Please enter the passphrase of the private key %s.</translation>
    </message>
    <message>
        <source>The passphrase did not open the key. Please enter the passphrase of the private key %s again.</source>
        <translation>The passphrase did not open the key. Please enter the passphrase of the private key %s again.</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Passphrase:</translation>
    </message>
    <message>
        <source>SSH2 Login to %s</source>
        <translation>SSH2 Login to %s</translation>
    </message>
    <message>
        <source>Private Key Not Used</source>
        <translation>Private Key Not Used</translation>
    </message>
    <message>
        <source>Permissions %04o for %s are too open. A private key must not be accessible by others, so this key was not used.</source>
        <translation>Permissions %04o for %s are too open. A private key must not be accessible by others, so this key was not used.</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Private key:</translation>
    </message>
    <message>
        <source>Choose a Private Key</source>
        <translation>Choose a Private Key</translation>
    </message>
    <message>
        <source>Import from ~/.ssh/config</source>
        <translation>Import from ~/.ssh/config</translation>
    </message>
    <message>
        <source>Script %s failed: %s</source>
        <translation>Script %s failed: %s</translation>
    </message>
    <message>
        <source>Script %s ended with exit code %d</source>
        <translation>Script %s ended with exit code %d</translation>
    </message>
    <message>
        <source>A script in a tab talks to that tab; connect{} works in vantrel-run</source>
        <translation>A script in a tab talks to that tab; connect{} works in vantrel-run</translation>
    </message>
    <message>
        <source>A script is already running here</source>
        <translation>A script is already running here</translation>
    </message>
    <message>
        <source>Lua scripts (*.lua);;All files (*)</source>
        <translation>Lua scripts (*.lua);;All files (*)</translation>
    </message>
    <message>
        <source>Cannot read the script %s.</source>
        <translation>Cannot read the script %s.</translation>
    </message>
    <message>
        <source>No terminal session to run %s in.</source>
        <translation>No terminal session to run %s in.</translation>
    </message>
    <message>
        <source>Vantrel did not close properly last time. Reopen the %d sessions that were open?</source>
        <translation>Vantrel did not close properly last time. Reopen the %d sessions that were open?</translation>
    </message>
    <message>
        <source>Receives the input sent to many tabs</source>
        <translation>Receives the input sent to many tabs</translation>
    </message>
    <message>
        <source>All Tabs</source>
        <translation>All Tabs</translation>
    </message>
    <message>
        <source>[Input] %s</source>
        <translation>[Input] %s</translation>
    </message>
    <message>
        <source>Active Tab Only</source>
        <translation>Active Tab Only</translation>
    </message>
    <message>
        <source>Send Input T&amp;o</source>
        <translation>Send Input T&amp;o</translation>
    </message>
    <message>
        <source>Choose the terminal tabs that receive the chat window&apos;s lines and the buttons&apos; text: all of them or those of a host group</source>
        <translation>Choose the terminal tabs that receive the chat window&apos;s lines and the buttons&apos; text: all of them or those of a host group</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Light</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dark</translation>
    </message>
    <message>
        <source>Show the program in the style and colors of the desktop</source>
        <translation>Show the program in the style and colors of the desktop</translation>
    </message>
    <message>
        <source>Show the program in light colors</source>
        <translation>Show the program in light colors</translation>
    </message>
    <message>
        <source>Show the program in dark colors</source>
        <translation>Show the program in dark colors</translation>
    </message>
    <message>
        <source>This name is already in use; choose another one.</source>
        <translation>This name is already in use; choose another one.</translation>
    </message>
    <message>
        <source>Right-click to add a button</source>
        <translation>Right-click to add a button</translation>
    </message>
    <message>
        <source>Invalid static IP address!</source>
        <translation>Invalid static IP address!</translation>
    </message>
    <message>
        <source>Where the desktop&apos;s icon theme lacks an icon, Vantrel shows one of the Adwaita icon theme by the GNOME Project, which is licensed under the GNU Lesser General Public License version 3:</source>
        <translation>Where the desktop&apos;s icon theme lacks an icon, Vantrel shows one of the Adwaita icon theme by the GNOME Project, which is licensed under the GNU Lesser General Public License version 3:</translation>
    </message>
    <message>
        <source>Show bold text in bright colors</source>
        <translation>Show bold text in bright colors</translation>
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
        <source>The transfer was canceled.</source>
        <translation>The transfer was canceled.</translation>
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
        <source>Jump host:</source>
        <translation>Jump host:</translation>
    </message>
    <message>
        <source>A host of the catalog or user@host:port; several separated by commas, in the order they are reached</source>
        <translation>A host of the catalog or user@host:port; several separated by commas, in the order they are reached</translation>
    </message>
    <message>
        <source>Jump host %s: %s</source>
        <translation>Jump host %s: %s</translation>
    </message>
    <message>
        <source>The jump host refused to connect to %s port %u</source>
        <translation>The jump host refused to connect to %s port %u</translation>
    </message>
    <message>
        <source>The jump hosts lead back to a host already on the way: %s</source>
        <translation>The jump hosts lead back to a host already on the way: %s</translation>
    </message>
    <message>
        <source>Keys the terminal keeps for itself</source>
        <translation>Keys the terminal keeps for itself</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C copies, Ctrl+Shift+V pastes</source>
        <translation>Ctrl+Shift+C copies, Ctrl+Shift+V pastes</translation>
    </message>
    <message>
        <source>Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the tab&apos;s font size</source>
        <translation>Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the tab&apos;s font size</translation>
    </message>
    <message>
        <source>Shift with Page Up, Page Down, Home or End scrolls the view</source>
        <translation>Shift with Page Up, Page Down, Home or End scrolls the view</translation>
    </message>
    <message>
        <source>F11 toggles full screen (otherwise F11 goes to the host)</source>
        <translation>F11 toggles full screen (otherwise F11 goes to the host)</translation>
    </message>
    <message>
        <source>Highlighting</source>
        <translation>Highlighting</translation>
    </message>
    <message>
        <source>Highlight keywords in the output</source>
        <translation>Highlight keywords in the output</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>Highlighting Rule</source>
        <translation>Highlighting Rule</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Regular expression</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Text color:</source>
        <translation>Text color:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Background color:</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>Bold text</translation>
    </message>
    <message>
        <source>Enter the text or expression to highlight.</source>
        <translation>Enter the text or expression to highlight.</translation>
    </message>
    <message>
        <source>This regular expression is not valid: %s</source>
        <translation>This regular expression is not valid: %s</translation>
    </message>
    <message>
        <source>%s (regular expression)</source>
        <translation>%s (regular expression)</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Zoom In</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Normal Size</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Full Screen</translation>
    </message>
    <message>
        <source>Make the text of this tab larger</source>
        <translation>Make the text of this tab larger</translation>
    </message>
    <message>
        <source>Make the text of this tab smaller</source>
        <translation>Make the text of this tab smaller</translation>
    </message>
    <message>
        <source>Show this tab&apos;s text in the session&apos;s own font size</source>
        <translation>Show this tab&apos;s text in the session&apos;s own font size</translation>
    </message>
    <message>
        <source>Show the window over the whole screen</source>
        <translation>Show the window over the whole screen</translation>
    </message>
    <message>
        <source>Keep the host name in the tab title</source>
        <translation>Keep the host name in the tab title</translation>
    </message>
    <message>
        <source>Allow the host to write to the clipboard</source>
        <translation>Allow the host to write to the clipboard</translation>
    </message>
    <message>
        <source>Only http, https, mailto and file links are opened: %s</source>
        <translation>Only http, https, mailto and file links are opened: %s</translation>
    </message>
    <message>
        <source>Open &amp;Current Folder</source>
        <translation>Open &amp;Current Folder</translation>
    </message>
    <message>
        <source>Open a file explorer at the folder the shell is in</source>
        <translation>Open a file explorer at the folder the shell is in</translation>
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
    <message>
        <source>Tunnels</source>
        <translation>Tunnels</translation>
    </message>
    <message>
        <source>Ports forwarded through the SSH2 connection while the session is open.</source>
        <translation>Ports forwarded through the SSH2 connection while the session is open.</translation>
    </message>
    <message>
        <source>Changes take effect at the next connection.</source>
        <translation>Changes take effect at the next connection.</translation>
    </message>
    <message>
        <source>Forwarding Rule</source>
        <translation>Forwarding Rule</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Local (-L)</source>
        <translation>Local (-L)</translation>
    </message>
    <message>
        <source>Remote (-R)</source>
        <translation>Remote (-R)</translation>
    </message>
    <message>
        <source>Dynamic SOCKS (-D)</source>
        <translation>Dynamic SOCKS (-D)</translation>
    </message>
    <message>
        <source>Listen address:</source>
        <translation>Listen address:</translation>
    </message>
    <message>
        <source>Listen port:</source>
        <translation>Listen port:</translation>
    </message>
    <message>
        <source>Destination host:</source>
        <translation>Destination host:</translation>
    </message>
    <message>
        <source>Destination port:</source>
        <translation>Destination port:</translation>
    </message>
    <message>
        <source>127.0.0.1 when empty; * for all</source>
        <translation>127.0.0.1 when empty; * for all</translation>
    </message>
    <message>
        <source>the server&apos;s choice when empty</source>
        <translation>the server&apos;s choice when empty</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Listening</translation>
    </message>
    <message>
        <source>Failed: %s</source>
        <translation>Failed: %s</translation>
    </message>
    <message>
        <source>T&amp;unnels</source>
        <translation>T&amp;unnels</translation>
    </message>
    <message>
        <source>Show or hide the forwarded ports of the open sessions</source>
        <translation>Show or hide the forwarded ports of the open sessions</translation>
    </message>
    <message>
        <source>&amp;Serial</source>
        <translation>&amp;Serial</translation>
    </message>
    <message>
        <source>Waiting for %s to come back...</source>
        <translation>Waiting for %s to come back...</translation>
    </message>
    <message>
        <source>Connecting again in %d s...</source>
        <translation>Connecting again in %d s...</translation>
    </message>
    <message>
        <source>Connected again</source>
        <translation>Connected again</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Flow control:</translation>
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
        <translation>Enter sends:</translation>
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
        <translation>Show what is sent (local echo)</translation>
    </message>
    <message>
        <source>Reconnect when the connection drops</source>
        <translation>Reconnect when the connection drops</translation>
    </message>
    <message>
        <source>The serial port refused: %s</source>
        <translation>The serial port refused: %s</translation>
    </message>
    <message>
        <source>The serial port did not take the new settings: %s</source>
        <translation>The serial port did not take the new settings: %s</translation>
    </message>
    <message>
        <source>Send hex:</source>
        <translation>Send hex:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a list of hexadecimal bytes such as 0A 1B FF.</source>
        <translation>&quot;%s&quot; is not a list of hexadecimal bytes such as 0A 1B FF.</translation>
    </message>
    <message>
        <source>No terminal session to send the bytes to.</source>
        <translation>No terminal session to send the bytes to.</translation>
    </message>
    <message>
        <source>Received bytes in hexadecimal</source>
        <translation>Received bytes in hexadecimal</translation>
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
        <translation>&amp;Pulse DTR</translation>
    </message>
    <message>
        <source>Send &amp;Break</source>
        <translation>Send &amp;Break</translation>
    </message>
    <message>
        <source>He&amp;x View</source>
        <translation>He&amp;x View</translation>
    </message>
    <message>
        <source>Raise or lower the serial port&apos;s DTR line</source>
        <translation>Raise or lower the serial port&apos;s DTR line</translation>
    </message>
    <message>
        <source>Raise or lower the serial port&apos;s RTS line</source>
        <translation>Raise or lower the serial port&apos;s RTS line</translation>
    </message>
    <message>
        <source>Flip DTR for 100 ms, which resets many boards</source>
        <translation>Flip DTR for 100 ms, which resets many boards</translation>
    </message>
    <message>
        <source>Send a BREAK on the serial line</source>
        <translation>Send a BREAK on the serial line</translation>
    </message>
    <message>
        <source>Show the received bytes as hexadecimal and text</source>
        <translation>Show the received bytes as hexadecimal and text</translation>
    </message>
</context>
</TS>
