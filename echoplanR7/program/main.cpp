// The echoplan program; everything it does is the shell's entry function.
#include "echoplanR7/shell/startup.h"

int main(int argc, char** argv)
{
    return zel::shell::runEchoplan(argc, argv);
}
