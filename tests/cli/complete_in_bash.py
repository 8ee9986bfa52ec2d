#!/usr/bin/env python3
"""Types command lines into an interactive bash (on a pseudo-terminal) with
a completion script loaded, presses Tab, and prints what readline made of
each line, one a line: the line after one Tab, or with a leading "?" the
words bash lists after two Tabs.

    complete_in_bash.py SCRIPT LINE...    (run in the folder to complete in)
"""

import os
import pty
import select
import sys
import time


def read_until(fd: int, marker: bytes, timeout: float = 10) -> bytes:
    data = b""
    end = time.monotonic() + timeout
    while marker not in data and time.monotonic() < end:
        ready, _, _ = select.select([fd], [], [], 0.1)
        if ready:
            try:
                data += os.read(fd, 4096)
            except OSError:
                break
    if marker not in data:
        sys.exit(f"bash did not answer: {data!r}")
    return data


def main(script: str, lines: list[str]) -> None:
    pid, fd = pty.fork()
    if pid == 0:
        os.environ.update(PS1="$ ", INPUTRC="/dev/null", TERM="dumb")
        os.execvp("bash", ["bash", "--norc", "--noprofile", "-i"])
    # Ctrl-X prints the line being edited between markers that its echo lacks.
    os.write(fd, (f"source '{script}'; bind 'set bell-style none'; "
                  "_shown() { printf '\\n\\074\\074%s\\076\\076\\n' \"$READLINE_LINE\"; }; "
                  "bind -x '\"\\C-x\": _shown'; echo RE''ADY\n").encode())
    read_until(fd, b"READY\r\n")
    for line in lines:
        listing = line.startswith("?")
        typed = line[1:] if listing else line
        os.write(fd, typed.encode() + (b"\t\t" if listing else b"\t") + b"\x18")
        out = read_until(fd, b">>\r\n").decode()
        shown = out[out.rfind("<<") + 2:out.rfind(">>")]
        if listing:
            # The words between the typed line's echo and the prompt shown again.
            words = out[:out.rfind("<<")]
            words = words[words.find("\n") + 1:words.rfind("$ ")]
            print(" ".join(sorted(words.split())))
        else:
            print(shown)
        os.write(fd, b"\x15")  # Ctrl-U: the next line starts empty
    os.write(fd, b"exit\n")
    os.waitpid(pid, 0)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
