"""The built program through pipes: the worked example, byte for byte, and its exit status."""
import subprocess

from programRun import take_program_command

PROGRAM = take_program_command()

EXPECTED = (
    "This program will create an easy to read conversion chart \n"
    "from any type of unit to Vorla-units.\n"
    "What kind of unit would you like to convert?\n"
    "What is the low range of feet that you would like to convert?\n"
    "What is the high range?\n"
    "1feet = 5555.55Vorla-feet!\n"
    "2feet = 11111.1Vorla-feet!\n"
    "3feet = 16666.65Vorla-feet!\n"
    "I hope this makes the transition to Vorlas a little easier for you.\n"
    "Press any key followed by [Enter] to exit"
)


def main():
    run = subprocess.run(PROGRAM, input=b"feet\n1\n3\nok\n", capture_output=True, timeout=30)
    assert run.stdout == EXPECTED.encode(), run.stdout
    assert run.stderr == b"", run.stderr
    assert run.returncode == 0, run.returncode
    print("ok")


main()
