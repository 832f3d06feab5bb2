// Placeholder entry of the command line until it is built.
int main() { return 2; }
