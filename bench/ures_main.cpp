// An empty C++ program, built like megorzes: the benchmark's measure of what
// starting a process costs.
int main() { return 0; }
