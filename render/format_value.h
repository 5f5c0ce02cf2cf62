#pragma once
// An element value as the value lists print it: "C1=  6.441 µF".

#include <string>

std::string Format_Value(char kind, int index, double value);
