// The body of the single-file rectangle packer that the art baker uses.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
