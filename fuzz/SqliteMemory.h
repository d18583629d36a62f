#pragma once
// SQLite's own allocations from free lists of its own, for the harnesses: SQLite is not the code
// under test (and not instrumented), and its many small allocations through the sanitizer's
// allocator were most of a run. Call before SQLite starts.
void UseFastSqliteMemory();
