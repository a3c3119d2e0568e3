// How much memory the process holds, for the long-use test and the benchmarks.
#pragma once

// Resident memory of the process in bytes, from the kernel's own count
// (/proc/self/statm); 0 when it cannot be read.
long long MemoriaResidente();
