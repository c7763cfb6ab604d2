-- Logs into a board on its console and checks the version it runs:
--   vantrel-run --serial /dev/ttyUSB0 check_version.lua 2.4.1
local want = arg[1]
sendline("")
local answer = expect({"login: ", "# "}, 20) -- a login prompt, or still logged in
if not answer then log("the board does not answer") exit(2) end
if answer == 1 then sendline("root") expect("# ", 10) end
sendline("cat /etc/version")
local _, version = expect("(%d+%.%d+%.%d+)", 5)
log("the board runs " .. tostring(version))
exit(version == want and 0 or 1)
