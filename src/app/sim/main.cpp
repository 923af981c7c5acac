// whiskerwall-sim: the headless runner.
int main() { return 0; }
