// The floor of the command line's start-up: a C++ program that writes a line.
#include <iostream>

int main()
{
    std::cout << "hello, world\n";
}
