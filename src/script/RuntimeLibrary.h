#pragma once

namespace lumeno::script {

class Interpreter;

// Gives `engine` the language's common routines (IntToStr, Copy, Format, Inc, SetLength, …)
// and the string list and exception types scripts create.
void addRuntimeLibrary(Interpreter& engine);

} // namespace lumeno::script
