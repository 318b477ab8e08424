#pragma once

#include <iosfwd>

namespace corvessa {

class Driver;

/// Reads one command a line until the input ends, and answers each with one line of JSON. docs/lab.md lists them.
void Drive(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace corvessa
