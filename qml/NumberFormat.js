// Number texts shared by the main window and the documents it holds.
.pragma library

// Values below 10^(sig - dec) in magnitude get dec decimals, others sig
// significant digits; from 10^sig up the rounded value is a whole number.
function sigFigsDec(n, sig, dec) {
    if (Math.abs(n) < Math.pow(10, Number(sig) - Number(dec)))
        return n.toFixed(dec)
    var p = n.toPrecision(sig)
    if (Math.abs(Number(p)) >= Math.pow(10, sig))
        return Math.round(p)
    return p
}
