// The page's module has no program of its own: the page calls its functions.
int main()
{
    return 0;
}
