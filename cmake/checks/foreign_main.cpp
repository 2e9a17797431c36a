// A program whose main is not the test main, as when a library's own main
// wins the link: its run must fail although this main returns 0.
int main() { return 0; }
