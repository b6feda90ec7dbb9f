// The source file that a precompiled header is built for.
