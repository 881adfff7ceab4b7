#pragma once
// The fifteen cartridge icons of the cartridges-left display, one class per icon number: icon N is
// shown during a series while at least N cartridges are left.

#include "engine/behaviour.h"

// What every icon does; the icon number only picks its threshold and its show request.
class uprIndPatronBase : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

protected:
    virtual int number() const = 0;
    virtual bool& request() = 0;

private:
    bool sost_Object_Tek = false;
    float screenW = 0.0f, screenH = 0.0f;
    float koefW = 0.0f, koefH = 0.0f;
};

template <int N>
class uprIndPatron : public uprIndPatronBase {
public:
    static inline bool sost_Object_New;  // show request, computed by the icon every frame

    static void ClassInit() { sost_Object_New = false; }

protected:
    int number() const override { return N; }
    bool& request() override { return sost_Object_New; }
};

using uprIndPatron1 = uprIndPatron<1>;
using uprIndPatron2 = uprIndPatron<2>;
using uprIndPatron3 = uprIndPatron<3>;
using uprIndPatron4 = uprIndPatron<4>;
using uprIndPatron5 = uprIndPatron<5>;
using uprIndPatron6 = uprIndPatron<6>;
using uprIndPatron7 = uprIndPatron<7>;
using uprIndPatron8 = uprIndPatron<8>;
using uprIndPatron9 = uprIndPatron<9>;
using uprIndPatron10 = uprIndPatron<10>;
using uprIndPatron11 = uprIndPatron<11>;
using uprIndPatron12 = uprIndPatron<12>;
using uprIndPatron13 = uprIndPatron<13>;
using uprIndPatron14 = uprIndPatron<14>;
using uprIndPatron15 = uprIndPatron<15>;
