#pragma once
// The windows name the faces they were designed with (Arial, Tahoma, Futura);
// this maps them to installed faces that have every Turkish letter.

namespace fontlar {
void IkameleriKaydet();
}
