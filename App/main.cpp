// The dominoes program: everything it does lives in Program, so tests can run it as a function.
#include "App/Program.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return Program(std::cout, std::cerr, Engine2D::Environment::Process()).Run(arguments);
}
