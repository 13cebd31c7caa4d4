// Desktop host: placeholder entry until the window host exists.
int main() { return 0; }
