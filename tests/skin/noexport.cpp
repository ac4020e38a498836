// A loadable library that lacks the theming engine's export.
extern "C" int SkinH_Other()
{
    return 0;
}
