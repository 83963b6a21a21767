// Does nothing and exits with status zero.
int main(){}
