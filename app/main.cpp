// The program's entry point.

#include "startup.h"

int main(int, char *[], char *[]) { return runMetrona(); }
